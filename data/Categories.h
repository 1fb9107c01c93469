// Categories, sub-categories ("events"), server-time events and counter notes, with the files
// category2.dat and subcat2.dat.
#pragma once

#include "data/AppContext.h"

bool AddCat(AppContext &ctx, qint32 code, const QString &name, qint32 position);
// Asks for a name and appends a user category (codes from 101 up). True when one was added, so
// the caller can reload its category lists.
bool AddNewCat(AppContext &ctx);
qint32 GetLastNumCat(const AppContext &ctx);
void ReNumberCat(AppContext &ctx);
qint32 GetCategoryCDbyPos(const AppContext &ctx, qint32 pos, bool oneBased);
qint32 GetPosbyCategoryCD(const AppContext &ctx, qint32 code, bool oneBased);
QString GetCategoryName(const AppContext &ctx, qint32 code);
// The same for the windows: "その他" is no name of the user's and reads in the program's language;
// what goes to ZMemo and the mascot keeps the name above.
QString shownCategoryName(const AppContext &ctx, qint32 code);
// Every category's name in table order, as every category list shows them.
QStringList categoryNames(const AppContext &ctx);

bool addEvent(AppContext &ctx, qint32 category, const QString &code, const QString &name, qint32 durationSec,
              qint32 position, const QString &remarks);
qint32 GetEventCDbyPos(const AppContext &ctx, qint32 category, qint32 pos, bool oneBased);

bool addSvrEvent(AppContext &ctx, const QString &timeOfDay, const QString &name);
bool addKazNote(AppContext &ctx, const QString &text);

bool inputCat(AppContext &ctx);
bool outputCat(AppContext &ctx);
bool inputSubCat(AppContext &ctx);
bool outputSubCat(AppContext &ctx);
