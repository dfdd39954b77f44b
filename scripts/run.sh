#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
zr_build RelWithDebInfo
# The program finds its translations (Orvanta733_*.qm, built beside it) and
# its parameters file in the working directory.
cd "$BUILD/app"
exec ./Orvanta733 "$@"
