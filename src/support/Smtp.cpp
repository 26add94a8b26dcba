/*
 * Sends one mail over SMTP through libcurl and returns when it is done. The addresses are checked
 * first, then the recipients, headers and content are built as libcurl's own structures and
 * attached to one handle. Smart pointers free them on each way out, and a libcurl error code
 * passed to check() becomes an Error.
 */
#include "support/Smtp.h"

#include "support/Error.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include "support/Curl.h"

#include <memory>

namespace oskelund {
namespace {

// The limit for the whole transfer, connecting included.
constexpr long timeoutMilliseconds = 20'000;

using List = std::unique_ptr<curl_slist, decltype(Curl::slistFreeAll)>;
using Mime = std::unique_ptr<curl_mime, decltype(Curl::mimeFree)>;

void check(CURLcode code)
{
    if (code != CURLE_OK)
        throw Error(QString("Cannot send the mail: %1").arg(Curl::get().easyStrerror(code)));
}

// slistAppend() copies the line and returns the head of the list, so the byte arrays may go
// afterwards.
List makeList(const QByteArrayList& lines)
{
    curl_slist* list = nullptr;
    for (const QByteArray& line : lines)
        list = Curl::get().slistAppend(list, line.constData());
    return {list, Curl::get().slistFreeAll};
}

// A line break in an address would let it add commands or recipients of its own.
QByteArray bracketed(const QString& address)
{
    static const QRegularExpression plainAddress(
        QRegularExpression::anchoredPattern(R"([^\s<>@]+@[^\s<>@]+)"));
    // The whole address must match: one "@" with text on both sides, and no spaces or angle
    // brackets.
    if (!plainAddress.match(address).hasMatch())
        throw Error("Cannot send the mail: malformed address");
    return '<' + address.toUtf8() + '>';
}

// Headers are ASCII; this form carries any text, in pieces short enough for one line each.
QByteArray encodedWords(const QString& text)
{
    // Eleven characters take at most 44 bytes of UTF-8, which is 60 in Base64; with the 12 around
    // them that makes 72, within the 75 that an encoded word may have.
    const qsizetype charactersPerWord = 11;
    // Counted in code points, so that no surrogate pair is split between two words.
    const QList<uint> characters = text.toUcs4();
    QByteArrayList words;
    for (qsizetype first = 0; first < characters.size(); first += charactersPerWord) {
        const QList<uint> piece = characters.mid(first, charactersPerWord);
        const QString word = QString::fromStdU32String({piece.begin(), piece.end()});
        words << "=?UTF-8?B?" + word.toUtf8().toBase64() + "?=";
    }
    // A line break followed by a space continues the same header.
    return words.join("\r\n ");
}

Mime makeContent(CURL* curl, const Mail& mail)
{
    Mime mime(Curl::get().mimeInit(curl), Curl::get().mimeFree);
    curl_mimepart* text = Curl::get().mimeAddpart(mime.get());
    // libcurl copies the text, so the temporary may go; a zero character in the body would end it.
    check(Curl::get().mimeData(text, mail.body.toUtf8().constData(), CURL_ZERO_TERMINATED));
    check(Curl::get().mimeType(text, "text/plain; charset=UTF-8"));
    check(Curl::get().mimeEncoder(text, "base64"));
    if (!mail.attachment.isEmpty()) {
        curl_mimepart* file = Curl::get().mimeAddpart(mime.get());
        check(Curl::get().mimeFiledata(file, mail.attachment.toUtf8().constData()));
        check(Curl::get().mimeEncoder(file, "base64"));
    }
    return mime;
}

} // namespace

void sendMail(const MailAccount& account, const Mail& mail)
{
    const QByteArray from = bracketed(account.address);
    const QByteArray to = bracketed(mail.to);
    const List recipients = makeList({to});
    const List headers =
        makeList({"From: " + encodedWords(account.senderName) + ' ' + from, "To: " + to,
                  "Subject: " + encodedWords(mail.subject),
                  "Date: " + QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toUtf8()});

    // Declared before the content, so that the content is freed first, while its handle still
    // exists.
    const std::unique_ptr<CURL, decltype(Curl::easyCleanup)> curl(Curl::get().easyInit(),
                                                                  Curl::get().easyCleanup);
    const Mime content = makeContent(curl.get(), mail);
    // libcurl copies string options, so temporaries will do for them. It does not copy the lists
    // or the content, which must live until the transfer has ended.
    const auto set = [&](CURLoption option, auto value) {
        check(Curl::get().easySetopt(curl.get(), option, value));
    };
    set(CURLOPT_URL, ("smtp://" + account.server).toUtf8().constData());
    set(CURLOPT_PORT, long(account.port));
    set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    set(CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    set(CURLOPT_USERNAME, account.address.toUtf8().constData());
    set(CURLOPT_PASSWORD, account.password.toUtf8().constData());
    set(CURLOPT_MAIL_FROM, from.constData());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_MIMEPOST, content.get());
    // Blocks the calling thread until the mail is sent, refused or timed out.
    check(Curl::get().easyPerform(curl.get()));
}

} // namespace oskelund
