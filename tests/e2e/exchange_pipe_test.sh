# A named pipe as the exchange file never freezes the window: with the working folder's Txt.Dat
# (the editor's first path, D:\Txt.Dat) a pipe that nobody writes, choosing "C&pu\Cpu" with the
# keyboard makes the exchange timer's read fail at once with the designed error box, where a
# read waiting in open(2) would have stopped the window for good.
source "$E2E_LIB"
seed_working_folder
mkfifo "$WORK/Txt.Dat"
start_program

choose_cpu_cpu

error_box() { xdotool search --onlyvisible --name '^Болтомир$' 2>/dev/null | head -n 1; }
box_shown() { [ -n "$(error_box)" ]; }
wait_until 20 box_shown || fail "no error box: the window waits on the pipe"
kill -0 "$PROGRAM_PID" || fail "the program ended"
[ "$(stat -c %F "$WORK/Txt.Dat")" = "fifo" ] || fail "the pipe was replaced"
echo "exchange pipe test passed"
