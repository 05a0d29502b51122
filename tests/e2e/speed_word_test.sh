# Speed Word switched on from the "Сервис" menu with the delivered dictionary: «здравству» typed
# and F5 give a whole word of the dictionary, which Enter then says.
source "$E2E_LIB"
seed_working_folder
cp "$BOLTOMIR_BUILT_DATA/AI/dictionary.dat" "$WORK/Data base/AI/"
start_program

# "&Настройки", one menu to the right is "Сервис"; its second item is "Speed Word".
press alt+Cyrillic_en
sleep 0.3
press Right
sleep 0.3
press Down Return
sleep 3
type_text "здравству"
sleep 1
press F5
sleep 0.5
press Return
sleep 0.5
press alt+Cyrillic_es
sleep 0.3
press Cyrillic_yeru
wait_for_exit 20

user=$(utf8_lines "Data base/AI/Log.dat" | grep -E '^\[.*\] USER:' | sed -E 's/^\[[^]]*\] USER: *//')
case "$user" in
  Здравству*.) ;;
  *) fail "the user line in Log.dat is: $user" ;;
esac
word="з${user#З}"
word="${word%.}"
[ "$word" != "здравству" ] || fail "F5 completed nothing"
utf8_lines "Data base/AI/dictionary.dat" >"$WORK/dictionary.txt"
grep -qxF "$word" "$WORK/dictionary.txt" ||
  fail "«$word» is not a word of the dictionary"
echo "speed word test passed"
