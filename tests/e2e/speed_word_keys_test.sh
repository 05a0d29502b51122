# Up and Down move the Speed Word search once per press of a real key, whatever way Qt delivers
# it. With the entries «привет», «пример», «природа» and the text «Я пр», Down steps over
# «пример» to «природа» (two presses seen would run past it to "[NONE]", and F5 would then add
# nothing); Down and then Up come back to «пример». F5 completes, Enter says it.
source "$E2E_LIB"
seed_working_folder
printf 'привет\nпример\nприрода\n' | kb_file "Data base/AI/dictionary.dat"
start_program

# "Сервис", its second item: Speed Word.
press alt+Cyrillic_en
sleep 0.4
press Right
sleep 0.4
press Down Return
sleep 1

# Each key in its own tick: the search runs at the tick after a key.
complete_and_say() {
  type_text "Я пр"
  sleep 0.5
  local key
  for key in "$@" F5 Return; do
    press "$key"
    sleep 0.5
  done
}
complete_and_say Down
complete_and_say Down Up

exit_by_menu 20

users=$(logged_user_lines '|')
[ "$users" = "Я природа.|Я пример.|" ] || fail "the user lines in Log.dat are: $users"
echo "speed word keys test passed"
