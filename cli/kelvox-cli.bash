# bash completion for kelvox-cli. The options, and the names that each
# choice takes, are read from the tool's own --help, so they never differ.
_kelvox_cli() {
  local current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD - 1]}
  local option values rest names options=()
  while read -r option values rest; do
    [[ $option == --* ]] || continue
    options+=("$option")
    [[ $previous == "$option" ]] || continue
    if [[ $values == *'|'* ]]; then  # names, or any CODE
      names=${values//|/ }
      COMPREPLY=($(compgen -W "${names//CODE/}" -- "$current"))
      return
    fi
    [[ $values =~ ^[0-9]+-[0-9]+$ ]] && return  # a number
  done < <("${COMP_WORDS[0]}" --help 2>/dev/null)
  COMPREPLY=($(compgen -W "${options[*]}" -- "$current"))
}
complete -F _kelvox_cli kelvox-cli
