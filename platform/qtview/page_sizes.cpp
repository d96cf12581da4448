// Paper sizes by name: see page_sizes.h.
#include "platform/qtview/page_sizes.h"

#include <QString>

namespace qtview {

QPageSize pageSizeNamed(const std::string& key) {
    const QString wanted = QString::fromStdString(key);
    for (int id = 0; id <= static_cast<int>(QPageSize::LastPageSize); ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(sizeId) == wanted)
            return QPageSize(sizeId);
    }
    return QPageSize();
}

} // namespace qtview
