#pragma once

#include "progress/RestoreWatch.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace oskelund {

class CloudRequests;
class ParentCorner;

// The play-time view's upload and restore buttons.
class CloudButtons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The parents' area owns its cloud buttons")
    Q_PROPERTY(bool shown READ shown CONSTANT)
    // Whether to replace a backup that this installation did not write; empty when nothing is asked.
    Q_PROPERTY(QString question READ question NOTIFY changed)

public:
    CloudButtons(ParentCorner& corner, CloudRequests* cloud);
    ~CloudButtons() override;

    bool shown() const { return m_cloud != nullptr; }
    QString question() const { return m_question; }

    Q_INVOKABLE void upload();
    Q_INVOKABLE void restore();
    Q_INVOKABLE void answer(bool replace);

signals:
    void changed();

private:
    void report(const RestoreOutcome& outcome);

    ParentCorner& m_corner;
    CloudRequests* m_cloud;
    QString m_question;
    std::optional<RestoreWatch> m_watch; // where there is a cloud
};

} // namespace oskelund
