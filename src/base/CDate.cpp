/*
 * Turns a date into fixed-width text for display, with dashes in place of the digits when no date
 * is set.
 */
#include "base/CDate.h"

#include "base/StrLib.h"

std::u16string CDate::GetString() const {
    if (!IsExist()) return u"--/--/--  --:--";
    const auto two = [](int n) { return StrLib::NumberH(n, 2); };
    return two(m_nYear) + u"/" + two(m_nMonth) + u"/" + two(m_nDay) + u"  " + two(m_nHour) + u":" + two(m_nMin) + u":" +
           two(m_nSec);
}
