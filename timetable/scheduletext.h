// The schedule text: one line of "(start,end)" slot pairs joined by ";",
// a slot being a 5-minute step of the week counted from Monday 00:00.
// Plain code without widgets, shared by the week grid and the day rulers.
#ifndef SCHEDULETEXT_H
#define SCHEDULETEXT_H

#include "timetable_global.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// One period of a day in minutes from 00:00; end is where it stops (1440 for
// midnight). Whatever the reader makes holds 0 <= start < end <= 1440.
struct SchedulePeriod
{
    int start = 0;
    int end = 0;

    bool operator==(const SchedulePeriod& other) const { return start == other.start && end == other.end; }
    bool operator!=(const SchedulePeriod& other) const { return !(*this == other); }
};

using DayPeriods = QVector<SchedulePeriod>;

// Monday (0) to Sunday (6); each day's periods in creation order.
struct ScheduleWeek
{
    DayPeriods days[7];

    void clear();
    int periodCount() const;
    bool operator==(const ScheduleWeek& other) const;
    bool operator!=(const ScheduleWeek& other) const { return !(*this == other); }
};

class TIMETABLE_EXPORT ScheduleText
{
public:
    enum {
        SlotMinutes = 5,
        DaySlots = 288,
        WeekSlots = 2016,
        DayMinutes = 1440,
        // The record's text field is 2048 bytes with its terminator.
        MaxLength = 2047
    };

    // The writer's text for a week without periods.
    static QString emptyWeek() { return QStringLiteral("(0,0)"); }
    // The reader's word for a fresh profile: nothing to read.
    static QString newWeek() { return QStringLiteral("New"); }

    // "hh:mm" -> minutes, hours from the two leading and minutes from the two
    // trailing characters ("24:00" is 1440); -1 when they are not digits.
    static int minutesOf(const QString& time);
    // Minutes -> "hh:mm" with two digits each; 1440 reads "24:00".
    static QString timeText(int minutes);

    // d * 288 + minutes / 5: a time off the 5-minute grid is taken down.
    static int slotOf(int day, int minutes) { return day * DaySlots + minutes / SlotMinutes; }

    // The day's periods as "(s,e);(s,e)", in the given order; empty for none.
    static QString dayText(int day, const DayPeriods& periods);
    // The week text: non-empty day texts Monday to Sunday joined by ";",
    // or "(0,0)" when no day holds a period.
    static QString weekText(const ScheduleWeek& week);
    // The same into a byte buffer (which it clears first); the text is ASCII.
    static void writeWeek(const ScheduleWeek& week, QByteArray* out);

    // Reads a week text into week (cleared first). "New", "(0,0)" and every
    // text that holds no usable item give an empty week; "(0,2016)" gives a
    // full day on every day. Each part of an item reads as QString::toInt
    // reads it, text that is no number as 0 ("(abc,288)" is all Monday,
    // "(0,abc)" ends the reading). Items without a second part, with a
    // negative number, that do not start before they end, cross a midnight
    // or lie beyond the week are dropped; a third part is ignored.
    static void readWeek(const QString& text, ScheduleWeek* week);
    static void readWeek(const char* text, int length, ScheduleWeek* week);
    static ScheduleWeek readWeek(const QString& text);

    // One item "s,e" (brackets allowed): its two parts read as numbers (text
    // that is no number as 0), or false when it has no second part.
    static bool parseItem(const QString& item, int* start, int* end);
    // The day whose slots hold the item (0 Monday ... 6 Sunday), or -1.
    static int dayOfItem(int start, int end);
    // A day ruler's reading of one item: "0,2016" is a full day, "0,0" and
    // any item that is not within one day give false.
    static bool periodOfItem(int start, int end, SchedulePeriod* period);

    // True when the text fits the record's text field.
    static bool fitsRecord(const QString& text) { return text.size() <= MaxLength; }
};

#endif
