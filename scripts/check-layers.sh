#!/usr/bin/env bash
# The libraries stack core ← data ← engine ← app ← ui: a file may include headers of its own layer
# and of the layers below it, never of one above. The bridge library stands apart and reaches only
# the Qt-free platform layer. Prints every include that breaks the rule; exits 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(core data engine app ui)
broken=0
for i in "${!layers[@]}"; do
    upper=("${layers[@]:i+1}")
    [ ${#upper[@]} -eq 0 ] && continue
    pattern="#include \"($(IFS='|'; echo "${upper[*]}"))/"
    if grep -rnE "$pattern" "${layers[i]}" --include='*.h' --include='*.cpp'; then
        broken=1
    fi
done
if grep -rnE '#include "(core/[^p]|data|engine|app|ui)/' bridge --include='*.h' --include='*.cpp'; then
    broken=1
fi
[ $broken -eq 0 ] && echo "layers: every include points down"
exit $broken
