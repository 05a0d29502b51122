# Speed Word switched on from the "Сервис" menu with the delivered dictionary: «прив» in the
# input field and F5 give «привет», the likeliest word of that beginning (alphabetically it would
# be «привадив»), which Enter then says.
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
# Switching on reads 1.26 million words; keys typed meanwhile wait in the X server's queue.
sleep 5
# «прив» typed on the keys of the Latin layout and converted with Ctrl+S: Latin letters need
# no remapped key codes, which a busy machine can turn into lost letters.
type_text "ghbd"
press ctrl+s
sleep 2
press F5
sleep 0.5
press Return
sleep 0.5
exit_by_menu 20

user=$(logged_user_lines '\n')
[ "$user" = "Привет." ] || fail "the user line in Log.dat is: $user"
echo "speed word test passed"
