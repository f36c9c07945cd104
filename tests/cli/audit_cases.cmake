# kelvox-cli audit, run as a user runs it. The searches are narrowed to Simple
# mode with the linear congruential method, which takes milliseconds, so that
# the cases stay short under Wine as well.
set(simple_lcg --mode simple --method lcg)

# The batch of tick 1000 holds 18717150 second: 74057421 66595579 57308603 with
# Simple mode, numbers, length 8.
kelvox_cli_case(audit_finds_the_batch
  ARGS audit ${simple_lcg} --keys numbers --position 2 --limit 1 18717150
  EXIT 0
  STDOUT_REGEX "^18717150: 5 matches \\(tick count, choices, place in the batch\\)\\.\nThe first match by place \\(see --limit\\):\n  place 2, tick count 309013411 \\(3 d 13:50:13.411 after system start\\):\n    mode simple, keys numbers, capitals any, method lcg, length 8\n     25805929  \\[18717150\\]  48555548 .*wraps after 49.7 days")
kelvox_cli_case(audit_json
  ARGS audit ${simple_lcg} --keys letters --capitals no --json --limit 1 --position 1 hello
  EXIT 0
  STDOUT_REGEX "^{\"password\": \"hello\", \"count\": 773, \"matches\": \\[{\"mode\": \"simple\", \"keys\": \"letters\", \"capitals\": \"no\", \"method\": \"lcg\", \"length\": 5, \"tick\": 2188106, \"position\": 1, \"batch\": \\[\"hello\", \"qrioi\"(, \"[a-z]+\")+\\]}\\], \"complete\": true}\n$")
kelvox_cli_case(audit_json_without_matches
  ARGS audit --json "a?b"
  EXIT 3 STDOUT "{\"password\": \"a?b\", \"count\": 0, \"matches\": [], \"complete\": true}\n")
kelvox_cli_case(audit_no_batch_makes_it
  ARGS audit ${simple_lcg} aaaaaaaaaa
  EXIT 3 STDOUT "aaaaaaaaaa: no Kelvox batch makes this password with the choices searched.\n")
kelvox_cli_case(audit_character_outside_every_alphabet
  ARGS audit "a?b"
  EXIT 3 STDOUT "a?b: no Kelvox batch makes it: '?' is in none of its alphabets.\n")
kelvox_cli_case(audit_too_long
  ARGS audit abcdefghijklmnopqrstu
  EXIT 3 STDOUT "abcdefghijklmnopqrstu: no Kelvox batch makes it: passwords have at most 20\ncharacters.\n")
# An escape byte reaches the terminal as text, not as the start of a control.
string(ASCII 27 escape)
kelvox_cli_case(audit_control_character
  ARGS audit "a${escape}[31m"
  EXIT 3 STDOUT "a\\x1b[31m: no Kelvox batch makes it: '\\x1b' is in none of its alphabets.\n")
# A password may start with '-'; after "--" even with "--".
kelvox_cli_case(audit_passwords_with_dashes
  ARGS audit ${simple_lcg} --keys all --capitals no --position 1 --limit 0 -~d -- --x
  EXIT 0
  STDOUT "-~d: 25489 matches (tick count, choices, place in the batch).\n--x: 12734 matches (tick count, choices, place in the batch).\n")
# The sentence wraps where the file's path makes it reach the 80th column.
set(saved_file_sentence "saved_batch.txt: 1 batch holds the whole file \\(3 passwords\\); 13 batches start with its first password 74057421\\.")
string(REPLACE " " "[ \n]" saved_file_sentence "${saved_file_sentence}")
kelvox_cli_case(audit_saved_file
  ARGS audit ${simple_lcg} --keys numbers --limit 1 --file ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/saved_batch.txt
  EXIT 0
  STDOUT_REGEX "${saved_file_sentence}\n  place 1, tick count 1000 .*\n    this batch holds the whole file\n    \\[74057421\\]  66595579   57308603 ")
# With no password among the arguments, the passwords on standard input: a
# saved batch, its six spaces and all, audits each of its passwords.
kelvox_cli_case(audit_passwords_on_input
  ARGS audit ${simple_lcg} --keys numbers --limit 0
  STDIN_FILE ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/saved_batch.txt
  EXIT 0
  STDOUT "74057421: 520 matches (tick count, choices, place in the batch).\n66595579: 14760 matches (tick count, choices, place in the batch).\n57308603: 3280 matches (tick count, choices, place in the batch).\n")
kelvox_cli_case(audit_unreadable_file
  ARGS audit --file ${CMAKE_CURRENT_BINARY_DIR}/no_such_file.txt
  EXIT 2 STDERR "kelvox-cli audit: cannot read '${CMAKE_CURRENT_BINARY_DIR}/no_such_file.txt': No such file or directory\n")
# A folder opens on some systems and fails only when read; either way the
# reason is the system's own.
kelvox_cli_case(audit_folder_as_file
  ARGS audit --file ${CMAKE_CURRENT_SOURCE_DIR}/fixtures
  EXIT 2 STDERR_REGEX "^kelvox-cli audit: cannot read '[^']*/fixtures': (Is a directory|Permission denied)\n$")
# Far more than a batch: refused before it is read to the end.
string(REPEAT "74057421      " 5000 large_batch)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/large_file.txt "${large_batch}")
kelvox_cli_case(audit_file_too_large
  ARGS audit --file ${CMAKE_CURRENT_BINARY_DIR}/large_file.txt
  EXIT 2 STDERR "kelvox-cli audit: '${CMAKE_CURRENT_BINARY_DIR}/large_file.txt' is too large for a saved batch: it holds more than 65536 bytes\n")
kelvox_cli_case(audit_input_too_large
  ARGS audit STDIN_FILE ${CMAKE_CURRENT_BINARY_DIR}/large_file.txt
  EXIT 2 STDERR "kelvox-cli audit: standard input is too large for a list of passwords: it holds more than 65536 bytes\n")
kelvox_cli_case(audit_position_out_of_range
  ARGS audit --position 41 abcd
  EXIT 2 STDERR "kelvox-cli audit: --position: '41' is not accepted; use a whole number from 1 to 40\n")
kelvox_cli_case(audit_threads_out_of_range
  ARGS audit --threads 65 abcd
  EXIT 2 STDERR "kelvox-cli audit: --threads: '65' is not accepted; use a whole number from 1 to 64\n")
# No password among the arguments, and none on standard input.
kelvox_cli_case(audit_without_password
  ARGS audit --mode simple
  EXIT 2 STDERR "kelvox-cli audit: audit needs a password to search for (see --help)\n")
kelvox_cli_case(audit_unknown_option
  ARGS audit --tick 5 abcd
  EXIT 2 STDERR "kelvox-cli audit: unknown option '--tick'; the audit options are --mode, --keys, --capitals, --method, --position, --threads, --limit, --file, --json, --help\n")
kelvox_cli_case(audit_help ARGS audit --help EXIT 0
  STDOUT_REGEX "^usage: kelvox-cli audit \\[options\\] \\[PASSWORD\\.\\.\\.\\].*--position K.*--file FILE.*--json")
kelvox_cli_case(help_lists_audit ARGS --help EXIT 0 STDOUT_REGEX "--lines.*usage: kelvox-cli audit")
