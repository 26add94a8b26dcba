#pragma once

#include "parents/VideoRefresh.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace oskelund {

class ParentCorner;

// The play-time face of the Settings tab: how the reward after the daily path is chosen, and what the
// screens show. Each list is stored as soon as an entry is chosen.
class PlayTimeSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The parents' area owns its play-time settings")
    Q_PROPERTY(QVariantList lists READ lists NOTIFY changed)
    Q_PROPERTY(QString introduction READ introduction CONSTANT)
    Q_PROPERTY(oskelund::VideoRefresh* videos READ videos CONSTANT)

public:
    struct Entry {
        const char* label; // English, the key to its translations
        int value;
    };

    explicit PlayTimeSettings(ParentCorner& corner);
    ~PlayTimeSettings() override;

    // For each list its title, its entries' labels and the entry that the stored value shows.
    QVariantList lists() const;
    QString introduction() const;
    VideoRefresh* videos() const { return m_videos.get(); }

    // Stores the entry's value. An entry that the list does not have is ignored.
    Q_INVOKABLE void choose(int list, int entry);

    // The value that the list shows: the stored one, or the default for one that no entry has.
    int shownValue(int list) const;

signals:
    void changed();

private:
    ParentCorner& m_corner;
    std::unique_ptr<VideoRefresh> m_videos;
};

} // namespace oskelund
