# A working folder that cannot be made, with a screen: the message goes to the terminal and into a
# message box titled "Болтомир"; once the box is closed the program ends with status 1, and no
# main window was ever shown.
source "$E2E_LIB"
start_xvfb
: >"$WORK/plain"
(cd "$WORK" && exec "$BOLTOMIR" --data-dir "$WORK/plain/kb" >"$WORK/program.log" 2>&1) &
PROGRAM_PID=$!
box="$(find_window --name '^Болтомир$')" || fail "no message box"
grep -q "Cannot use the working folder $WORK/plain/kb" "$WORK/program.log" ||
  fail "no message on the terminal"
xdotool search --onlyvisible --name 'БОЛТОМИР' >/dev/null && fail "the main window was shown"
xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
press Return
status=0
for i in $(seq 1 100); do
  kill -0 "$PROGRAM_PID" 2>/dev/null || break
  sleep 0.1
done
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=""
[ "$status" -eq 1 ] || fail "the program ended with status $status"
echo "folder failure test passed"
