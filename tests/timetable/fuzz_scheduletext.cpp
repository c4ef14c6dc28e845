// libFuzzer target of the schedule text reader: whatever the text, every
// period it reads lies within one day with its start before its end, and
// the week it reads is written and read back unchanged.
#include "scheduletext.h"

#include <QString>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "schedule text fuzz: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int length = size > std::size_t(INT_MAX) ? INT_MAX : int(size);
    const char* text = reinterpret_cast<const char*>(data);

    ScheduleWeek week;
    ScheduleText::readWeek(text, length, &week);
    for (const DayPeriods& day : week.days)
        for (const SchedulePeriod& p : day) {
            if (p.start < 0 || p.start >= p.end || p.end > ScheduleText::DayMinutes)
                fail("a period outside its day or not starting before its end");
            if (p.start % ScheduleText::SlotMinutes != 0 || p.end % ScheduleText::SlotMinutes != 0)
                fail("a period off the 5-minute grid");
        }

    // The dialog reads the stored text as 8-bit text: both readers agree.
    if (ScheduleText::readWeek(QString::fromLatin1(text, length)) != week)
        fail("the byte and text readers disagree");

    QByteArray written;
    ScheduleText::writeWeek(week, &written);
    ScheduleWeek again;
    ScheduleText::readWeek(written.constData(), written.size(), &again);
    if (again != week)
        fail("write and read back changed the week");
    return 0;
}
