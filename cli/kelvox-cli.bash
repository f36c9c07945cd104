# bash completion for kelvox-cli. The options, and the names that each
# choice takes, are read from the tool's own --help (the audit's from its
# own), so they never differ.
_kelvox_cli() {
  local current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD - 1]}
  local option values rest names options=() help=(--help)
  if ((COMP_CWORD > 1)) && [[ ${COMP_WORDS[1]} == audit ]]; then
    help=(audit --help)
  elif ((COMP_CWORD == 1)); then
    options=(audit)
  fi
  while read -r option values rest; do
    [[ -n $option ]] || break  # the audit's usage follows the generator's
    [[ $option == --* ]] || continue
    options+=("$option")
    [[ $previous == "$option" ]] || continue
    case $values in
      *'|'*)  # names, or any CODE
        names=${values//|/ }
        mapfile -t COMPREPLY < <(compgen -W "${names//CODE/}" -- "$current")
        return
        ;;
      FILE)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$current")
        return
        ;;
      [0-9]*-[0-9]* | [A-Z]) return ;;  # a number
    esac
  done < <("${COMP_WORDS[0]}" "${help[@]}" 2>/dev/null)
  mapfile -t COMPREPLY < <(compgen -W "${options[*]}" -- "$current")
}
complete -F _kelvox_cli kelvox-cli
