#pragma once

#include <QString>
#include <QUrl>

namespace oskelund {

// What the app asks of the computer it runs on.
class Device {
public:
    enum class Platform { Desktop, IPhone, Android, AmazonAndroid };

    virtual ~Device() = default;

    virtual Platform platform() const { return Platform::Desktop; }
    // Shows the app store's own rating dialog, where there is one.
    virtual void requestReview() {}
    // Answers whether it was granted. A desktop withholds none.
    virtual bool requestPermission(const QString& /*name*/) { return true; }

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
