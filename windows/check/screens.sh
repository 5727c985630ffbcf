# Screenshots of the Windows release under wine, drawn by Qt's offscreen platform (no window
# system needed): each tab in English and German, kept in $results/screens for a person to
# look at; a texture pack in the user folder under APPDATA shows on the Game tab. Then a Steam
# Deck told apart by the BIOS strings in wine's registry. Sourced by scripts/windows-check
# after console-modes.sh, which laid out $game.

screens="$results/screens"
mkdir -p "$screens"
# Texture packs on: the Game tab lists the packs of the user folder.
sed 's/^# textures = 1$/textures = 1/' examples/pelltide.ini.example >"$screens/screens.ini"
appData=$(winepath -u "$(on_wine cmd /c echo %APPDATA% | tr -d '\r')")
pack="$appData/Pelltide/mods/textures/APPDATA pack"
mkdir -p "$pack"
touch "$pack"/tex1_{1,2,3}.png

# screenshot NAME ARGUMENTS...: the window drawn into $screens/NAME.png; Wine hands the
# program no QT_* variable, so the platform is chosen on the command line.
screenshot() {
    local name=$1
    shift
    (cd "$screens" && record "screenshot $name" wine on_wine "$exe" -platform offscreen \
        --screenshot "$name.png" "$@" screens.ini)
    local said
    said=$(tr -d '\r' <"$results/screenshot $name.wine.out")
    if [[ $(<"$results/screenshot $name.wine.code") == 0 && $said == "wrote $name.png ("* &&
        $(head -c 8 "$screens/$name.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]]; then
        pass "screenshot $name"
    else
        fail "screenshot $name" "$said" "$(cat "$results/screenshot $name.wine.err")"
    fi
}
for language in en de; do
    for tab in 0:display 1:audio 2.0:keyboard 2.1:controller 3:game; do
        screenshot "${tab#*:}-$language" --screenshot-tab "${tab%%:*}" --lang "$language"
    done
done

# The BIOS strings live in a volatile key that wine fills in when its server starts; a server
# kept running holds the values written into it for the runs that follow. Each set of strings
# gets the Display tab drawn, whose first resolution item names the Steam Deck on one.
bios() {
    local manufacturer=$1 product=$2 key='HKLM\HARDWARE\DESCRIPTION\System\BIOS'
    wineserver -k 2>/dev/null || true
    wineserver -p
    on_wine reg add "$key" /v SystemManufacturer /t REG_SZ /d "$manufacturer" /f >/dev/null
    on_wine reg add "$key" /v SystemProductName /t REG_SZ /d "$product" /f >/dev/null
}
deck_screenshot() {
    bios "$2" "$3"
    screenshot "$1" --screenshot-tab 0 --lang en
}
deck_screenshot bios-not-deck "LENOVO" "ThinkPad"
deck_screenshot bios-deck-lcd Valve Jupiter
deck_screenshot bios-deck-oled Valve Galileo
deck_screenshot bios-other-valve Valve Index
# 32 characters and their terminating zero do not fit the 64-byte buffer: the read fails
# without harm (no Steam Deck either way, whether read or not).
deck_screenshot bios-too-long Valve "JupiterJupiterJupiterJupiterJupi"
wineserver -k

# same_picture A B: the two screenshots are the same image.
same_picture() { cmp -s "$screens/$1.png" "$screens/$2.png"; }
if ! same_picture bios-deck-lcd bios-not-deck && same_picture bios-deck-oled bios-deck-lcd; then
    pass "a Steam Deck (LCD and OLED) is recognised from the BIOS strings"
else
    fail "a Steam Deck (LCD and OLED) is recognised from the BIOS strings" \
        "see $screens/bios-*.png"
fi
if same_picture bios-other-valve bios-not-deck && same_picture bios-too-long bios-not-deck; then
    pass "other BIOS strings, and one too long for the buffer, are no Steam Deck"
else
    fail "other BIOS strings, and one too long for the buffer, are no Steam Deck" \
        "see $screens/bios-*.png"
fi
