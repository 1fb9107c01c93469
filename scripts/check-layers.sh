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
# A layer reached around the rule: the bridge library's header belongs to the notifications
# (engine/notify), and the platform folder, which the bridge library links, holds no Qt.
if grep -rnE '#include "bridge/' core data engine app ui --include='*.h' --include='*.cpp' |
    grep -v '^engine/notify/'; then
    broken=1
fi
if grep -rnE '#include <Q|Q_OBJECT' core/platform --include='*.h' --include='*.cpp'; then
    broken=1
fi
# Inside the window layer the shared parts and the desktop's services serve every window, so they
# reach none of the windows, dialogs or preferences pages, nor the program that holds them.
if grep -rnE '#include "ui/(windows|dialogs|preferences)/|#include "ui/Program' ui/parts ui/desktop \
    --include='*.h' --include='*.cpp' | grep -v '#include "ui/ProgramVersion.h"'; then
    broken=1
fi
[ $broken -eq 0 ] && echo "layers: every include points down"
exit $broken
