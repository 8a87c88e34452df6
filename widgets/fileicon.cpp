#include "fileicon.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <vector>

namespace {

// The pictures added for one mode and state, in the order they came, and
// the icon made of them once one of them is needed.
struct Group
{
    struct Entry
    {
        QString path; // empty for a picture added as a pixmap
        QSize size;
        QPixmap pixmap;
    };
    QIcon::Mode mode = QIcon::Normal;
    QIcon::State state = QIcon::Off;
    std::vector<Entry> entries;
    bool made = false;
    QIcon icon;
};

// Reads a lone PNG file with the PNG reader named, so that reading it does
// not first load every image format plugin to ask whether it knows the file
// better; anything else is left to QIcon::addFile.
bool addPng(QIcon* icon, const Group::Entry& entry, QIcon::Mode mode, QIcon::State state)
{
    if (entry.size.isValid() || QFileInfo(entry.path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        return false;
    QImageReader reader(entry.path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image))
        return false;
    icon->addPixmap(QPixmap::fromImage(image), mode, state);
    return true;
}

class FileIconEngine : public QIconEngine
{
public:
    FileIconEngine() = default;
    FileIconEngine(const FileIconEngine& other) = default;

    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (!fileName.isEmpty())
            add({ fileName, size, QPixmap() }, mode, state);
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        if (!pixmap.isNull())
            add({ QString(), pixmap.size(), pixmap }, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (Group* group = bestGroup(mode, state))
            iconOf(group).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Group* group = bestGroup(mode, state);
        return group ? iconOf(group).pixmap(size, mode, state) : QPixmap();
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Group* group = bestGroup(mode, state);
        return group ? iconOf(group).actualSize(size, mode, state) : QSize();
    }

    QString key() const override { return QStringLiteral("FileIconEngine"); }

    QIconEngine* clone() const override { return new FileIconEngine(*this); }

    void virtual_hook(int id, void* data) override
    {
        switch (id) {
        case QIconEngine::AvailableSizesHook: {
            auto& argument = *static_cast<QIconEngine::AvailableSizesArgument*>(data);
            Group* group = groupOf(argument.mode, argument.state);
            argument.sizes = group ? iconOf(group).availableSizes(argument.mode, argument.state) : QList<QSize>();
            break;
        }
        default:
            QIconEngine::virtual_hook(id, data);
        }
    }

private:
    void add(Group::Entry entry, QIcon::Mode mode, QIcon::State state)
    {
        Group* group = groupOf(mode, state);
        if (!group) {
            m_groups.emplace_back();
            group = &m_groups.back();
            group->mode = mode;
            group->state = state;
        }
        group->entries.push_back(std::move(entry));
        group->made = false;
        group->icon = QIcon();
    }

    Group* groupOf(QIcon::Mode mode, QIcon::State state)
    {
        for (Group& group : m_groups) {
            if (group.mode == mode && group.state == state)
                return &group;
        }
        return nullptr;
    }

    // The pictures Qt's icon would draw for a mode and state: those of the
    // same mode and state, else the first of the others in the order Qt
    // tries them, passing over pictures that cannot be read. Each group's
    // icon holds only its own pictures, so it falls back the same way and
    // makes the same disabled or selected look.
    Group* bestGroup(QIcon::Mode mode, QIcon::State state)
    {
        const QIcon::State opposite = state == QIcon::On ? QIcon::Off : QIcon::On;
        std::vector<std::pair<QIcon::Mode, QIcon::State>> order { { mode, state } };
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            const QIcon::Mode oppositeMode = mode == QIcon::Disabled ? QIcon::Selected : QIcon::Disabled;
            order.insert(order.end(),
                         { { QIcon::Normal, state },
                           { QIcon::Active, state },
                           { mode, opposite },
                           { QIcon::Normal, opposite },
                           { QIcon::Active, opposite },
                           { oppositeMode, state },
                           { oppositeMode, opposite } });
        } else {
            const QIcon::Mode oppositeMode = mode == QIcon::Normal ? QIcon::Active : QIcon::Normal;
            order.insert(order.end(),
                         { { oppositeMode, state },
                           { mode, opposite },
                           { oppositeMode, opposite },
                           { QIcon::Disabled, state },
                           { QIcon::Selected, state },
                           { QIcon::Disabled, opposite },
                           { QIcon::Selected, opposite } });
        }
        for (const auto& [tryMode, tryState] : order) {
            Group* group = groupOf(tryMode, tryState);
            if (group && !iconOf(group).availableSizes(tryMode, tryState).isEmpty())
                return group;
        }
        return nullptr;
    }

    const QIcon& iconOf(Group* group)
    {
        if (!group->made) {
            group->made = true;
            const bool lone = group->entries.size() == 1;
            for (const Group::Entry& entry : group->entries) {
                if (!entry.pixmap.isNull())
                    group->icon.addPixmap(entry.pixmap, group->mode, group->state);
                else if (!lone || !addPng(&group->icon, entry, group->mode, group->state))
                    group->icon.addFile(entry.path, entry.size, group->mode, group->state);
            }
        }
        return group->icon;
    }

    std::vector<Group> m_groups;
};

} // namespace

QIcon fileIcon() { return QIcon(new FileIconEngine); }

QIcon fileIcon(const QString& path)
{
    QIcon icon = fileIcon();
    icon.addFile(path);
    return icon;
}

QString toolbarPicture(const QString& path)
{
    if ((qApp && qApp->devicePixelRatio() > 1) || !path.endsWith(QLatin1String(".png")))
        return path;
    QString small = path;
    small.insert(path.size() - int(qstrlen(".png")), QLatin1String("-50"));
    return small;
}

QIcon toolbarIcon(const QString& path) { return fileIcon(toolbarPicture(path)); }
