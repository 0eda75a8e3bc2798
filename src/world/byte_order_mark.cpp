#include "world/byte_order_mark.hpp"

namespace {

constexpr char UTF8_BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
constexpr std::size_t UTF8_BYTE_ORDER_MARK_SIZE = sizeof UTF8_BYTE_ORDER_MARK - 1;

}  // namespace

void drop_byte_order_mark(std::string& text)
{
    if (text.compare(0, UTF8_BYTE_ORDER_MARK_SIZE, UTF8_BYTE_ORDER_MARK) == 0)
        text.erase(0, UTF8_BYTE_ORDER_MARK_SIZE);
}
