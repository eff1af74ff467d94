# `ventana TÍTULO`: the id of the visible window whose title matches, waited
# for up to 20 s (empty when none came). Sourced by the X display tests and
# scripts/pantalla.sh. One search is retried, never trusted: a window that
# closes while xdotool walks the tree (the program makes and drops windows as
# a dialog opens) ends that search with an X error and no answer.
ventana() {
  local hasta=$((SECONDS + 20)) w=""
  while [ -z "$w" ] && [ "$SECONDS" -lt "$hasta" ]; do
    w="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)"
    [ -n "$w" ] || sleep 0.1
  done
  echo "$w"
}
