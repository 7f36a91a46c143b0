#!/usr/bin/env bash
# Builds the wizard (installing what is missing) and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
exec "$root/build/app/qorvex-wizard" "$@"
