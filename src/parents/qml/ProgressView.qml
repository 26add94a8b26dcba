import QtQuick
import Oskelund.Parents

// The Progress tab. It is empty until the table, the graph and the export are built.
Item {
    required property ParentCorner corner
    required property ProgressTab tab
}
