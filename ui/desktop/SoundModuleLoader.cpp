#include "ui/desktop/SoundModuleLoader.h"

#include "engine/notify/Bridge.h"

#include <QLibrary>

std::unique_ptr<SoundPlayer> loadSoundModule(const QString &executableFolder) {
    // QLibrary leaves the module loaded when it goes out of scope, as the player needs it.
    QLibrary module(privateLibraryPath(executableFolder, QStringLiteral(NORVANE_SOUND_FILE)));
    using MakePlayer = SoundPlayer *(*)();
    const auto make = reinterpret_cast<MakePlayer>(module.resolve("norvane_makeSoundPlayer"));
    return std::unique_ptr<SoundPlayer>(make ? make() : nullptr);
}
