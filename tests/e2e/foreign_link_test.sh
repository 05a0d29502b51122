# A knowledge base from someone else cannot write outside its folder: its W2.Dat is a link to
# ../../home/.profile, as an unpacked archive may carry. A phrase typed with the keyboard that no
# key answers is learned as a general reply into W2.Dat; the write is refused with the designed
# error box, and the file the link names is left byte for byte.
source "$E2E_LIB"
seed_working_folder
mkdir -p "$WORK/home"
printf 'export PATH=/bin\n' >"$WORK/home/.profile"
cp "$WORK/home/.profile" "$WORK/profile.before"
rm "$WORK/Data base/AI/W2.Dat"
ln -s ../../home/.profile "$WORK/Data base/AI/W2.Dat"
start_program

type_text "синхрофазотрон квакает"
press Return
error_box() { xdotool search --onlyvisible --name '^Болтомир$' 2>/dev/null | head -n 1; }
box_shown() { [ -n "$(error_box)" ]; }
wait_until 20 box_shown || fail "no error box for the refused write"
cmp -s "$WORK/home/.profile" "$WORK/profile.before" ||
  fail "the linked file was changed: $(cat -v "$WORK/home/.profile")"
[ -L "$WORK/Data base/AI/W2.Dat" ] || fail "the link was replaced"
[ -z "$(ls -A "$WORK/home" | grep -v '^\.profile$')" ] || fail "files were made beside it: $(ls -A "$WORK/home")"
echo "foreign link test passed"
