// Paper sizes by name: see page_sizes.h.
#include "platform/qtview/page_sizes.h"

#include <QString>

namespace qtview {

namespace {

// Every page size but the custom one, which is no size of its own.
template <class F> void eachPageSize(F&& f) {
    for (int id = 0; id <= static_cast<int>(QPageSize::LastPageSize); ++id)
        if (const QPageSize size(static_cast<QPageSize::PageSizeId>(id)); size.isValid())
            f(size);
}

} // namespace

QPageSize pageSizeNamed(const std::string& key) {
    const QString wanted = QString::fromStdString(key);
    QPageSize found;
    eachPageSize([&](const QPageSize& size) {
        if (!found.isValid() && size.key().compare(wanted, Qt::CaseInsensitive) == 0)
            found = size;
    });
    return found;
}

std::vector<std::string> pageSizeNames() {
    std::vector<std::string> names;
    eachPageSize([&](const QPageSize& size) { names.push_back(size.key().toStdString()); });
    return names;
}

} // namespace qtview
