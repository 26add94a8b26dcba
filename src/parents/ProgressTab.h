#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace oskelund {

class ParentCorner;

// The Progress tab of the parents' area: the table, the graph and the export of a student's progress.
// Until it is built the tab is empty.
class ProgressTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The parents' area owns its progress tab")

public:
    explicit ProgressTab(ParentCorner& corner) : m_corner(corner) {}

    // Each time the tab comes into view.
    void shown() {}

private:
    [[maybe_unused]] ParentCorner& m_corner;
};

} // namespace oskelund
