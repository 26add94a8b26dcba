#pragma once

#include "playtime/videos/ListRefresh.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace oskelund {

class ParentCorner;

// The play-time settings' button that fetches the channel's list of videos again. It is shown only where the
// installation names the video search service, and while the device is online.
class VideoRefresh : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The parents' area owns its video refresh")
    Q_PROPERTY(bool shown READ shown CONSTANT)
    Q_PROPERTY(bool running READ running NOTIFY changed)

public:
    explicit VideoRefresh(ParentCorner& corner);
    ~VideoRefresh() override;

    bool shown() const;
    bool running() const { return m_refresh && m_refresh->running(); }

    Q_INVOKABLE void refresh();

signals:
    void changed();

private:
    ParentCorner& m_corner;
    VideoSearch m_search;
    std::unique_ptr<VideoListRefresh> m_refresh;
};

} // namespace oskelund
