#pragma once

#include "evaluation/Wording.h"
#include "platform/Screen.h"

namespace oskelund {

class Screens;

// The evaluation: the evaluated person's language and country, consent, and the questionnaire. Its
// entry is offered only where the deployment asks for it and has installed the instrument's wording; the
// questionnaire itself is always there, for the developers' panel, and says what is missing.
void addEvaluationScreens(Screens& screens, Services& services);

// Where the deployment keeps the instrument's wording.
QString instrumentFile(const Services& services);

// What the evaluation's screens share.
class EvaluationScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(bool hasParentCorner READ hasParentCorner NOTIFY changed)

public:
    // `page` is a view of this module.
    EvaluationScreen(Services& services, const QString& page);

    void back() override { openParentCorner(); }

    // Not while the daily path waits for this evaluation.
    bool hasParentCorner() const;
    // Home, if there is no parents' area or the path waits for the evaluation.
    Q_INVOKABLE void openParentCorner();

signals:
    void changed();

protected:
    // Nothing, after telling the user why, if the wording is missing or damaged.
    std::optional<Wording> readWording();
};

} // namespace oskelund
