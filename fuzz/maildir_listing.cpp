// The file names of a Maildir's new/ and cur/ folders, one a line, the two lists apart at a NUL.
#include <cstdlib>

#include "FuzzSupport.h"
#include "Widgets/Mail/MaildirMailbox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> fields = fuzzFields(data, size, 2);
    const QList<QByteArray> fresh = fields[0].split('\n'), cur = fields[1].split('\n');
    const qint64 count = MaildirMailbox::unread(fresh, cur);
    if (count < 0 || count > fresh.size() + cur.size())
        std::abort();
    return 0;
}
