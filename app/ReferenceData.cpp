/*
 * Fills the context's tables with the data built into the program: categories, expeditions, server
 * events and counter notes. The categories and expeditions are added to whatever the tables hold,
 * while the events and notes are cleared and built anew. The expeditions refer to their category
 * by its code, so the two lists have to agree on it.
 */
#include "ReferenceData.h"

#include "data/Categories.h"
#include "data/ProcedureScope.h"

namespace {

// One row of the built-in list. The texts are UTF-16 literals, so the table can be constexpr and
// QString::fromUtf16 turns them into strings only when they are added.
struct Expedition {
    const char16_t *code;
    const char16_t *name;
    // Whole seconds: 8400 for exp021 is 2 hours 20 minutes, and 144000 for exp025 is 40 hours.
    qint32 durationSec;
    const char16_t *remarks; // a backslash and "n" mark a line break; the entry dialog shows them as one
};

// The game's expeditions in list order; codes 023, 024 and 031 to 034 do not exist.
constexpr Expedition expeditions[] = {
    {u"exp001", u"練習航海", 900, u"最小編成：2隻\\n旗艦Lv1以上\\n報酬：EX10/弾30"},
    {u"exp002", u"長距離練習航海", 1800, u"最小編成：4隻\\n旗艦Lv2以上\\n報酬：EX20/弾100/鋼30 (修)"},
    {u"exp003", u"警備任務", 1200, u"最小編成：3隻\\n旗艦Lv3以上\\n報酬：EX30/燃30/弾30/鋼40"},
    {u"exp004", u"対潜警戒任務", 3000,
     u"最小編成：3隻(必須：軽1,駆2)\\n旗艦Lv3以上\\n報酬：EX30/弾60/ (修/家)"},
    {u"exp005", u"海上護衛任務", 5400,
     u"最小編成：4隻(必須：軽1,駆2)\\n旗艦Lv3以上\\n報酬：EX40/燃200/弾200/鋼20/ボ20"},
    {u"exp006", u"防空射撃演習", 2400, u"最小編成：4隻\\n旗艦Lv4以上\\n報酬：EX30/ボ80 (家)"},
    {u"exp007", u"観艦式予行", 3600, u"最小編成：6隻\\n旗艦Lv5以上\\n報酬：EX60/鋼50/ボ30 (建)"},
    {u"exp008", u"観艦式", 10800, u"最小編成：6隻\\n旗艦Lv6以上\\n報酬：EX120/燃50/弾100/鋼50/ボ50 (建/開)"},
    {u"exp009", u"タンカー護衛任務", 14400,
     u"最小編成：4隻(必須：軽1,駆2)\\n旗艦Lv3以上\\n報酬：EX60/燃350 (修/家)"},
    {u"exp010", u"強行偵察任務", 5400,
     u"最小編成：3隻(必須：軽2)\\n旗艦Lv3以上\\n報酬：EX40/弾50/ボ30 (修/建)"},
    {u"exp011", u"ボーキサイト輸送任務", 18000,
     u"最小編成：4隻(必須：駆2)\\n旗艦Lv6以上\\n報酬：EX40/ボ250 (修/家)"},
    {u"exp012", u"資源輸送任務", 28800,
     u"最小編成：4隻(必須：駆2)\\n旗艦Lv4以上\\n報酬：EX60/燃50/弾250/鋼200/ボ50 (開/家)"},
    {u"exp013", u"鼠輸送作戦", 14400,
     u"最小編成：6隻(必須：軽1,駆4)\\n旗艦Lv5以上\\n報酬：EX70/燃240/弾300 (修/家)"},
    {u"exp014", u"包囲陸戦隊撤収作戦", 21600,
     u"最小編成：6隻(必須：軽1,駆3)\\n旗艦Lv6以上\\n報酬：EX90/弾240/鋼200 (修/開)"},
    {u"exp015", u"囮機動部隊支援作戦", 43200,
     u"最小編成：6隻(必須：空母2,駆2)\\n旗艦Lv9以上\\n報酬：EX100/鋼300/ボ400 (開/家)"},
    {u"exp016", u"艦隊決戦援護作戦", 54000,
     u"最小編成：6隻(必須：軽1,駆2)\\n旗艦Lv11以上\\n報酬：EX120/燃500/弾500/鋼200/ボ200 (建/開)"},
    {u"exp017", u"敵地偵察作戦", 2700,
     u"最小編成：6隻(必須：軽1,駆3)\\n旗艦Lv20以上\\n報酬：EX30/燃70/弾70/鋼50"},
    {u"exp018", u"航空機輸送作戦", 18000,
     u"最小編成：6隻(必須：空母3,駆2)\\n旗艦Lv15以上\\n報酬：EX60/鋼300/ボ100 (修)"},
    {u"exp019", u"北号作戦", 21600,
     u"最小編成：6隻(必須：航戦2,駆2)\\n旗艦Lv20以上\\n報酬：EX60/燃400/鋼50/ボ30 (開/家)"},
    {u"exp020", u"潜水艦哨戒任務", 7200,
     u"最小編成：2隻(必須：潜1,軽1)\\n旗艦Lv1以上\\n報酬：EX40/鋼150 (開/家)"},
    {u"exp021", u"北方鼠輸送作戦", 8400,
     u"最小編成：5隻(必須：軽1,駆4)+缶3\\n旗艦Lv15以上/艦隊合計Lv30以上\\n報酬：EX45/燃320/弾270 (家)"},
    {u"exp022", u"艦隊演習", 10800, u"最小編成：6隻(必須：重1,軽1,駆2)\\n旗艦Lv30以上\\n報酬：EX45/弾10"},
    {u"exp025", u"通商破壊作戦", 144000,
     u"最小編成：4隻(必須：重2,駆2)\\n旗艦Lv25以上\\n報酬：EX80/燃700/鋼300"},
    {u"exp026", u"敵母港空襲作戦", 288000,
     u"最小編成：4隻(必須：空母1,軽1,駆2)\\n旗艦Lv30以上\\n報酬：EX150/ボ900 (修)"},
    {u"exp027", u"潜水艦通商破壊作戦", 72000,
     u"最小編成：2隻(必須：潜2)\\n旗艦Lv1以上\\n報酬：EX80/鋼800 (開/家)"},
    {u"exp028", u"西方海域封鎖作戦", 90000,
     u"最小編成：3隻(必須：潜3)\\n旗艦Lv30以上\\n報酬：EX100/鋼900/ボ350 (開/家)"},
    {u"exp029", u"潜水艦派遣演習", 86400,
     u"最小編成：3隻(必須：潜3)\\n旗艦Lv50以上\\n報酬：EX100/ボ100 (開/家)"},
    {u"exp030", u"潜水艦派遣作戦", 172800,
     u"最小編成：4隻(必須：潜4)\\n旗艦Lv55以上\\n報酬：EX100/ボ100 (開)"},
    {u"exp035", u"MO作戦", 25200,
     u"最小編成：6隻(必須：空母2,重1,駆1)\\n旗艦Lv40以上\\n報酬：EX100/鋼240/ボ280 (開/家)"},
    {u"exp036", u"水上機基地建設", 32400,
     u"最小編成：6隻(必須：水母2,軽1,駆1)\\n旗艦Lv30以上\\n報酬：EX100/燃300/鋼150/ボ150 (修/家)"},
    {u"exp037", u"東京急行", 9900,
     u"最小編成：6隻(必須：軽1,駆5)+缶4\\n旗艦Lv50以上/艦隊合計Lv200以上\\n報酬：EX50/弾380/鋼270 (家)"},
};

// The code, not the position, of the category 遠征 that addBuiltInCategories adds. The two differ:
// its code is 2 and its position is 1. Changing the code there without changing it here would
// detach the expeditions from their category.
constexpr qint32 expeditionCategory = 2;

} // namespace

void addBuiltInCategories(AppContext &ctx) {
    // The second argument is the code and the last one the position. Positions run from 0 in the
    // order of the calls, because the category table keeps each position equal to its index; a new
    // category has to continue both.
    AddCat(ctx, 1, QStringLiteral("入渠"), 0);
    AddCat(ctx, 2, QStringLiteral("遠征"), 1);
    AddCat(ctx, 3, QStringLiteral("建造"), 2);
}

void addBuiltInExpeditions(AppContext &ctx) {
    // Positions count the rows and do not follow the numbers in the codes, which have gaps: exp022
    // gets position 21, exp025 gets 22 and exp037, the last one, gets 30. Inserting a row moves
    // all later ones down by one.
    qint32 position = 0;
    for (const Expedition &e : expeditions)
        addEvent(ctx, expeditionCategory, QString::fromUtf16(e.code), QString::fromUtf16(e.name),
                 e.durationSec, position++, QString::fromUtf16(e.remarks));
}

void rebuildServerEvents(AppContext &ctx) {
    // Emptied first, so that calling this again leaves three events and not six.
    ctx.ServerEvents.clear();
    // The same text is added twice with different times, so a text alone does not identify an
    // event.
    addSvrEvent(ctx, QStringLiteral("030000"), QStringLiteral("演習相手の更新"));
    addSvrEvent(ctx, QStringLiteral("050000"), QStringLiteral("任務（クエスト）の更新"));
    addSvrEvent(ctx, QStringLiteral("150000"), QStringLiteral("演習相手の更新"));
}

bool kazNoteData(AppContext &ctx) {
    const ProcedureScope procedure(ctx, QStringLiteral("kazNoteData"));
    // Cleared for the same reason as the server events: a second call must not double the choices.
    ctx.CounterNotes.clear();
    for (const char16_t *note :
         {u"敵艦隊10回邀撃", u"補給艦3隻/5隻/50隻撃沈", u"空母3隻/20隻撃沈", u"遠征成功10回",
          u"補給15回(艦隊酒保祭り)", u"ボス到達24回(あ号条件1)", u"近代化改修2回/15回", u"潜水艦15回"})
        addKazNote(ctx, QString::fromUtf16(note));
    // No step here reports a failure, so the result is true on every call.
    return true;
}
