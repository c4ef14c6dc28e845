#include "scheduletext.h"

#include <algorithm>
#include <climits>
#include <cstring>

void ScheduleWeek::clear()
{
    for (DayPeriods& day : days)
        day.clear();
}

int ScheduleWeek::periodCount() const
{
    int count = 0;
    for (const DayPeriods& day : days)
        count += day.size();
    return count;
}

bool ScheduleWeek::operator==(const ScheduleWeek& other) const
{
    return std::equal(std::begin(days), std::end(days), std::begin(other.days));
}

namespace {

int digitAt(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9' ? c.unicode() - '0' : -1; }
ushort codeOf(QChar c) { return c.unicode(); }
ushort codeOf(char c) { return static_cast<unsigned char>(c); }

// The day whose slots hold start..end: Monday looks at the end alone; any
// other day holds both, so it is the start's.
inline int dayOf(int start, int end)
{
    if (start < 0 || start >= end)
        return -1;
    if (end <= ScheduleText::DaySlots)
        return 0;
    const int day = start / ScheduleText::DaySlots;
    return day >= 1 && day < 7 && end <= (day + 1) * ScheduleText::DaySlots ? day : -1;
}

inline bool periodOf(int start, int end, SchedulePeriod* period)
{
    if (start == 0 && end == ScheduleText::WeekSlots) {
        *period = { 0, ScheduleText::DayMinutes };
        return true;
    }
    if (start < 0 || start >= end || end > ScheduleText::WeekSlots)
        return false;
    const int startMinutes = start * ScheduleText::SlotMinutes;
    const int endMinutes = end * ScheduleText::SlotMinutes;
    // The day is chosen from the start alone.
    const int offset = std::min(startMinutes / ScheduleText::DayMinutes, 6) * ScheduleText::DayMinutes;
    if (endMinutes - offset > ScheduleText::DayMinutes)
        return false;
    *period = { startMinutes - offset, endMinutes - offset };
    return true;
}

// Longest "(s,e);" a period can take when its numbers have at most 11 characters.
const int kPeriodRoom = 2 * 11 + 4;

// Writes into bytes or into a QString's UTF-16 units alike.
template <typename Out>
Out* writeNumber(Out* out, int value)
{
    // Slot numbers of a week have at most four digits: written two at a time.
    static const char pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                "8081828384858687888990919293949596979899";
    if (value >= 0 && value < 10000) {
        if (value < 10) {
            *out = Out('0' + value);
            return out + 1;
        }
        if (value < 100) {
            out[0] = Out(pairs[2 * value]);
            out[1] = Out(pairs[2 * value + 1]);
            return out + 2;
        }
        const int low = value % 100;
        if (value < 1000) {
            out[0] = Out('0' + value / 100);
            out[1] = Out(pairs[2 * low]);
            out[2] = Out(pairs[2 * low + 1]);
            return out + 3;
        }
        const int high = value / 100;
        out[0] = Out(pairs[2 * high]);
        out[1] = Out(pairs[2 * high + 1]);
        out[2] = Out(pairs[2 * low]);
        out[3] = Out(pairs[2 * low + 1]);
        return out + 4;
    }
    char digits[12];
    int n = 0;
    unsigned v = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (value < 0)
        *out++ = Out('-');
    while (n)
        *out++ = Out(digits[--n]);
    return out;
}

// Appends "(s,e)" for each period of the day, ";" between them; returns the new end.
template <typename Out>
Out* writeDay(Out* out, int day, const DayPeriods& periods, bool separate)
{
    for (const SchedulePeriod& p : periods) {
        if (separate)
            *out++ = Out(';');
        separate = true;
        *out++ = Out('(');
        out = writeNumber(out, ScheduleText::slotOf(day, p.start));
        *out++ = Out(',');
        out = writeNumber(out, ScheduleText::slotOf(day, p.end));
        *out++ = Out(')');
    }
    return out;
}

// The day texts into one string: allocated once for the longest text the
// periods can make, then cut to what was written (which keeps the block).
QString textOfDays(const DayPeriods* days, int firstDay, int dayCount)
{
    int periods = 0;
    for (int d = 0; d < dayCount; ++d)
        periods += days[d].size();
    QString text(periods * kPeriodRoom, Qt::Uninitialized);
    auto* const begin = reinterpret_cast<ushort*>(text.data());
    ushort* end = begin;
    for (int d = 0; d < dayCount; ++d)
        end = writeDay(end, firstDay + d, days[d], end != begin);
    text.resize(int(end - begin));
    return text;
}

template <typename Ch>
bool isNewWord(const Ch* text, int length)
{
    return length == 3 && codeOf(text[0]) == 'N' && codeOf(text[1]) == 'e' && codeOf(text[2]) == 'w';
}

// The two leading parts of one item; numeric says whether each part was
// there at all (an item without a "," has no second part).
struct ItemFields
{
    int values[2] = { 0, 0 };
    bool numeric[2] = { false, false };

    bool complete() const { return numeric[0] && numeric[1]; }
};

// One part read as a decimal int the way QString::toInt reads it: blanks
// around it and one sign allowed; anything else, nothing at all, or a value
// beyond int reads as 0, so texts of other programs read the same here.
class PartReader
{
public:
    void feed(ushort c)
    {
        const bool blank = c == ' ' || (c >= '\t' && c <= '\r');
        switch (m_state) {
        case Leading:
            if (blank)
                return;
            if (c == '+' || c == '-') {
                m_negative = c == '-';
                m_state = Signed;
                return;
            }
            [[fallthrough]];
        case Signed:
        case Digits:
            if (c >= '0' && c <= '9') {
                m_value = std::min<long long>(m_value * 10 + (c - '0'), kTooLarge);
                m_state = Digits;
                return;
            }
            m_state = (m_state == Digits && blank) ? Trailing : Bad;
            return;
        case Trailing:
            if (!blank)
                m_state = Bad;
            return;
        case Bad:
            return;
        }
    }

    int value() const
    {
        if (m_state != Digits && m_state != Trailing)
            return 0;
        const long long v = m_negative ? -m_value : m_value;
        return v < INT_MIN || v > INT_MAX ? 0 : int(v);
    }

private:
    enum State { Leading, Signed, Digits, Trailing, Bad };
    static constexpr long long kTooLarge = 1LL << 40;
    State m_state = Leading;
    bool m_negative = false;
    long long m_value = 0;
};

// Scans one item from i up to the next ";" or the end and returns where it
// stopped. Brackets are ignored; a third part is skipped whatever it holds.
template <typename Ch>
int scanItem(const Ch* text, int i, int length, ItemFields* item)
{
    int field = 0;
    PartReader part;
    auto close = [&] {
        if (field < 2) {
            item->values[field] = part.value();
            item->numeric[field] = true;
        }
    };
    for (; i < length && codeOf(text[i]) != ';'; ++i) {
        const ushort c = codeOf(text[i]);
        if (c == '(' || c == ')')
            continue;
        if (c == ',') {
            close();
            ++field;
            part = PartReader();
            continue;
        }
        if (field < 2)
            part.feed(c);
    }
    close();
    return i;
}

// The item as the writer makes it, "(s,e)" up to a ";" or the end, read in
// one pass; -1 for anything else, which the general scan then reads.
// Terminated: text[length] may be read and is no digit, so the digits need
// no bound of their own.
template <bool Terminated, typename Ch>
int scanPlainItem(const Ch* text, int i, int length, ItemFields* item)
{
    // Every schedule passes here, most of them short: as few compares per
    // character as can be.
    const Ch* p = text + i;
    const Ch* const end = text + length;
    if (p == end || codeOf(*p) != '(')
        return -1;
    ++p;
    for (int field = 0; field < 2; ++field) {
        const Ch* const first = p;
        unsigned value = 0;
        unsigned digit = 0;
        while ((Terminated || p != end) && (digit = unsigned(codeOf(*p)) - '0') <= 9) {
            value = value * 10 + digit;
            ++p;
        }
        // More than five digits is left to the general scan, which reads
        // what would not fit an int.
        if (p == first || p - first > 5 || p == end || codeOf(*p) != (field == 0 ? ',' : ')'))
            return -1;
        item->values[field] = int(value);
        ++p;
    }
    if (p != end && codeOf(*p) != ';')
        return -1;
    item->numeric[0] = item->numeric[1] = true;
    return int(p - text);
}

template <bool Terminated, typename Ch>
void readItems(const Ch* text, int length, ScheduleWeek* week)
{
    week->clear();
    if (isNewWord(text, length))
        return;

    int i = 0;
    for (;;) {
        ItemFields item;
        const int next = scanPlainItem<Terminated>(text, i, length, &item);
        i = next >= 0 ? next : scanItem(text, i, length, &item);
        if (item.complete()) {
            const int s = item.values[0];
            const int e = item.values[1];
            if (s == 0 && (e == ScheduleText::WeekSlots || e == 0)) {
                // "0,2016" fills every day and "0,0" nothing; either ends the reading.
                if (e == ScheduleText::WeekSlots)
                    for (DayPeriods& day : week->days)
                        day.append({ 0, ScheduleText::DayMinutes });
                return;
            }
            // Within one day, which is also the day periodOf() would take.
            const int day = dayOf(s, e);
            if (day >= 0) {
                const int offset = day * ScheduleText::DayMinutes;
                week->days[day].append({ s * ScheduleText::SlotMinutes - offset, e * ScheduleText::SlotMinutes - offset });
            }
        }
        if (i >= length)
            return;
        ++i;   // past the ";"
    }
}

} // namespace

int ScheduleText::minutesOf(const QString& time)
{
    if (time.size() < 4)
        return -1;
    const int h1 = digitAt(time.at(0)), h2 = digitAt(time.at(1));
    const int m1 = digitAt(time.at(time.size() - 2)), m2 = digitAt(time.at(time.size() - 1));
    if (h1 < 0 || h2 < 0 || m1 < 0 || m2 < 0)
        return -1;
    return (h1 * 10 + h2) * 60 + m1 * 10 + m2;
}

QString ScheduleText::timeText(int minutes)
{
    if (minutes < 0)
        minutes = 0;
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    const QChar text[5] = { QChar('0' + hours / 10 % 10), QChar('0' + hours % 10), QChar(':'),
                            QChar('0' + rest / 10), QChar('0' + rest % 10) };
    return QString(text, 5);
}

QString ScheduleText::dayText(int day, const DayPeriods& periods)
{
    return textOfDays(&periods, day, 1);
}

void ScheduleText::writeWeek(const ScheduleWeek& week, QByteArray* out)
{
    const int room = std::max(week.periodCount() * kPeriodRoom, 8);
    if (out->capacity() < room)
        out->reserve(room);
    out->resize(room);
    char* const begin = out->data();
    char* end = begin;
    for (int day = 0; day < 7; ++day)
        end = writeDay(end, day, week.days[day], end != begin);
    if (end == begin) {
        static const char empty[] = "(0,0)";
        end = std::copy(empty, empty + 5, begin);
    }
    out->resize(int(end - begin));
}

QString ScheduleText::weekText(const ScheduleWeek& week)
{
    // Written straight into the string: one allocation, none for an empty week.
    if (week.periodCount() == 0)
        return emptyWeek();
    return textOfDays(week.days, 0, 7);
}

void ScheduleText::readWeek(const QString& text, ScheduleWeek* week)
{
    // utf16() is terminated, also for a string made from raw data.
    readItems<true>(reinterpret_cast<const QChar*>(text.utf16()), text.size(), week);
}

void ScheduleText::readWeek(const char* text, int length, ScheduleWeek* week)
{
    readItems<false>(text, text ? std::max(length, 0) : 0, week);
}

ScheduleWeek ScheduleText::readWeek(const QString& text)
{
    ScheduleWeek week;
    readWeek(text, &week);
    return week;
}

bool ScheduleText::parseItem(const QString& item, int* start, int* end)
{
    ItemFields fields;
    scanItem(item.constData(), 0, item.size(), &fields);
    if (!fields.complete())
        return false;
    *start = fields.values[0];
    *end = fields.values[1];
    return true;
}

int ScheduleText::dayOfItem(int start, int end)
{
    return dayOf(start, end);
}

bool ScheduleText::periodOfItem(int start, int end, SchedulePeriod* period)
{
    return periodOf(start, end, period);
}
