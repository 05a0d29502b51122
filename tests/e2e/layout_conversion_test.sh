# Text typed in the Latin layout by mistake becomes Russian with Ctrl+S (the E/R button's key),
# pressed once the Russian layout is on, where the S key gives «ы»; Enter says it: the user line
# in Log.dat is «Привет.».
source "$E2E_LIB"
seed_working_folder
start_program

type_text "ghbdtn"
setxkbmap -layout ru,us 2>>"$WORK/xvfb.log" || fail "setxkbmap could not set the Russian layout"
sleep 0.3
press ctrl+Cyrillic_yeru
sleep 0.3
press Return
sleep 0.5
exit_by_menu 10

user=$(utf8_lines "Data base/AI/Log.dat" | grep -E '^\[.*\] USER:' | sed -E 's/^\[[^]]*\] //')
[ "$user" = "USER:     Привет." ] || fail "the user line in Log.dat is: $user"
echo "layout conversion test passed"
