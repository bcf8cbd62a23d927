// The saved record lists (projects, parcels, habits, bookmarks, to-dos, the favourite contact,
// layout profiles) as stored text. The first byte picks the record type.
#include <cstdlib>

#include "FuzzSupport.h"
#include "LayoutProfile.h"
#include "RecordCoding.h"
#include "Widgets/Bookmarks/Bookmark.h"
#include "Widgets/Contacts/FavoriteContact.h"
#include "Widgets/Deliveries/TrackedParcel.h"
#include "Widgets/Habits/Habit.h"
#include "Widgets/Projects/ProjectItem.h"
#include "Widgets/Todos/TodoItem.h"

namespace {

// What decodes, written again, reads back the same.
template <typename R>
void roundTrip(const QByteArray &text)
{
    // The input is arbitrary, so records dropped here are no failure. A drop in the second read is
    // one, since that text came from our own encoder.
    const auto decoded = RecordCoding::decodeList<R>(text);
    const std::optional<QByteArray> written = RecordCoding::encodeList(decoded.records);
    if (!written)
        return;
    const auto again = RecordCoding::decodeList<R>(*written);
    if (again.dropped || again.records != decoded.records)
        std::abort();

    const auto single = RecordCoding::decodeOptionalRecord<R>(text);
    if (single.record) {
        // An encoder that returns nothing passes; what it does write must read back as the same
        // record.
        const auto rewritten = RecordCoding::encodeOptionalRecord(single.record);
        if (rewritten && RecordCoding::decodeOptionalRecord<R>(*rewritten).record != single.record)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An empty input has no byte to pick a type with, and size - 1 would wrap around to a huge
    // length.
    if (size == 0)
        return 0;
    const QByteArray text = fuzzBytes(data + 1, size - 1);
    // The remainder is 0 to 7, so every first byte has a case: 11 % 8 is 3, a Habit. A further
    // type needs a larger divisor as well.
    switch (data[0] % 8) {
    case 0: roundTrip<ProjectItem>(text); break;
    case 1: roundTrip<ProjectTask>(text); break;
    case 2: roundTrip<TrackedParcel>(text); break;
    case 3: roundTrip<Habit>(text); break;
    case 4: roundTrip<Bookmark>(text); break;
    case 5: roundTrip<TodoItem>(text); break;
    case 6: roundTrip<FavoriteContact>(text); break;
    case 7: roundTrip<LayoutProfile>(text); break;
    }
    return 0;
}
