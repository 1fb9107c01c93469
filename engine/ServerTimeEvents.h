// The automatic entries for the game's server-time events: with AutoSet on, the table always
// holds one for the next occurrence of each event. The check runs on both windows' ticks, about
// twenty times a second, so it looks at the table only when the table or an occurrence changed.
#pragma once

#include "engine/TopEditing.h"

#include <QList>

// The sub-category of an automatic entry, as the program writes it.
inline const QString AutomaticMarker = QStringLiteral("auto");

// The marker is tested two ways, on purpose. Looking for an event's entry ignores letter case,
// so that an entry whose marker the data file spells otherwise ("AUTO") still stands for the
// event and no second one is added beside it. Only the marker exactly as written makes deleting
// an entry switch the automatic entries off.
bool isAutomaticIgnoringCase(const TimeTableEntry &entry);
bool isAutomaticExactly(const TimeTableEntry &entry);

// The game's server keeps Japan time (UTC+9, no daylight saving): the next moment at or after
// now at which the clock there shows timeOfDay ("hhmmss"), as a date-time of the player's clock.
// False when timeOfDay is no time of day.
bool nextServerOccurrence(LocalDateTime now, const QString &timeOfDay, LocalDateTime &next);

class ServerTimeEvents {
  public:
    ServerTimeEvents(AppContext &ctx, TopEditing &editing) : ctx_(ctx), editing_(editing) {}

    // Adds the missing automatic entries; when it added any, the main window's selection has
    // ended and the table is sorted, and both windows redraw. True then.
    bool CheckServerTime();
    // The moment at which the check can next add an entry: the second after the earliest event.
    std::optional<LocalDateTime> nextChange() const;

  private:
    bool occurrencesHold(LocalDateTime now) const;
    void computeOccurrences(LocalDateTime now);
    bool entriesStillWhereFound() const;
    bool addMissingEntries();

    AppContext &ctx_;
    TopEditing &editing_;

    struct Occurrence {
        LocalDateTime dueAt;
        QString name;
        bool operator==(const Occurrence &) const = default;
    };

    // The next occurrence of each event, worked out for the events as they were then. They
    // hold until the earliest of them has passed; once a minute they are worked out again, in
    // case the machine's time zone changed.
    QList<ServerEventRecord> events_;
    QList<Occurrence> occurrences_;
    LocalDateTime earliest_;
    LocalDateTime computedMinute_;
    bool computed_ = false;
    // The table version at which every occurrence had its entry, and where each one was.
    std::optional<quint64> completeAt_;
    QList<qsizetype> foundAt_;
};
