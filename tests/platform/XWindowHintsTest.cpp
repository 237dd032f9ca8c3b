#include "platform/XWindowHints.h"

#include <gtest/gtest.h>

#ifdef NV_HAVE_XCB

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct PropertyCase {
    quint8 format;
    quint32 items;
    int bytes;
};

} // namespace

// A reply holds value_len items of format bits: its value is exactly that
// many bytes, never more (reading more runs past the reply).
TEST(XWindowHints, PropertyValueIsTheBytesTheReplyHolds)
{
    const PropertyCase cases[] = {{32, 1, 4}, {32, 3, 12}, {16, 2, 4}, {8, 7, 7}, {8, 0, 0}};
    for (const PropertyCase& c : cases) {
        // The reply exactly as large as the X client library allocates it.
        std::vector<char> buffer(sizeof(xcb_get_property_reply_t) + std::size_t(c.bytes));
        auto* reply = reinterpret_cast<xcb_get_property_reply_t*>(buffer.data());
        reply->format = c.format;
        reply->type = XCB_ATOM_WINDOW;
        reply->value_len = c.items;
        for (int i = 0; i < c.bytes; ++i)
            buffer[sizeof(xcb_get_property_reply_t) + std::size_t(i)] = char('a' + i);
        const QByteArray value = PropertyValueBytes(*reply);
        ASSERT_EQ(value.size(), c.bytes) << "format " << int(c.format) << ", items " << c.items;
        EXPECT_EQ(value, QByteArray("abcdefghijkl", c.bytes));
    }
}

#endif
