#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
zr_build RelWithDebInfo
cd "$BUILD"
exec ./app/Orvanta733 "$@"
