#pragma once

#include <QString>
#include <QUrl>

namespace oskelund {

// What the app asks of the computer it runs on.
class Device {
public:
    virtual ~Device() = default;

    // Opens a web or mail link in the user's own program for it.
    virtual bool openLink(const QUrl& link) = 0;
    virtual QString identifier() const = 0;
    virtual bool isOnline() const = 0;
    virtual void quit() = 0;
    // Writes what the window shows as a square PNG.
    virtual bool captureScreen(const QString& file, int side) = 0;
};

class Desktop final : public Device {
public:
    bool openLink(const QUrl& link) override;
    QString identifier() const override;
    bool isOnline() const override;
    void quit() override;
    bool captureScreen(const QString& file, int side) override;
};

} // namespace oskelund
