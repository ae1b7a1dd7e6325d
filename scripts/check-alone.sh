#!/usr/bin/env bash
# Compiles each C++ file a change touched on its own (g++ -fsyntax-only, the
# warnings as errors), as a plain build would. The builds of scripts/run.sh
# and scripts/test.sh put eight sources into one compiler run, where a
# neighbour in the batch may bring in a header that a source forgot to
# include; run this before landing a change.
#
#   scripts/check-alone.sh [base]   the sources and headers changed since base (default main),
#                                   committed or not
#   scripts/check-alone.sh --all    every source and header
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-main}
if [ "$base" = --all ]; then
  files=$(git ls-files '*.cpp' '*.h')
else
  files=$( (git diff --name-only --diff-filter=d "$(git merge-base "$base" HEAD)" -- '*.cpp' '*.h'
    git ls-files --others --exclude-standard -- '*.cpp' '*.h') | sort -u)
fi
[ -z "$files" ] && exit 0
# The tests' definitions stand for any folder: only the compile is checked.
flags="-std=c++20 -fsyntax-only -Wall -Wextra -Wno-unused-parameter -Werror -I. $(pkg-config --cflags Qt6Widgets Qt6PrintSupport Qt6Gui)
  -DTALUSK_TEST_DATA=\"tests/data\" -DTALUSK_DOCUMENTS_OUT=\"out\" -DTALUSK_DESKTOP_OUT=\"out\" -DTALUSK_SYSTEM_DATA=\"SystemData/\""
export flags
# A header is checked as the only include of a file.
echo "$files" | xargs -P "${JOBS:-$(nproc)}" -I{} sh -c '
  case "{}" in
    *.h) printf "#include \"%s\"\n" "{}" | g++ $flags -x c++ - ;;
    *) g++ $flags "{}" ;;
  esac || { echo "== {} does not compile on its own" >&2; exit 1; }'
