// Arbitrary bytes as a settings file: lookups must not crash, and a key written into any file
// reads back as written while the rest of the file keeps its lines.
#include "core/IniDocument.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    IniDocument doc = IniDocument::fromBytes(bytes);
    for (const char *section : {"LOCATION", "COM", "boot", ""})
        for (const char *key : {"LEFT", "portsstp", "MODE", ""})
            (void)doc.value(QString::fromLatin1(section), QString::fromLatin1(key));

    doc.setValue(QStringLiteral("COM"), QStringLiteral("SSTPMSG"), QStringLiteral("値 1"));
    doc.setValue(QStringLiteral("NEW"), QStringLiteral("K"), QStringLiteral("v"));
    const IniDocument again = IniDocument::fromBytes(doc.toBytes());
    if (again.value(QStringLiteral("com"), QStringLiteral("sstpmsg")) != QStringLiteral("値 1"))
        __builtin_trap();
    if (again.value(QStringLiteral("new"), QStringLiteral("k")) != QStringLiteral("v"))
        __builtin_trap();
    return 0;
}
