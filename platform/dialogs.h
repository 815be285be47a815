#pragma once
// Modal dialogs: message box, input box, file dialogs, folder chooser, colour
// dialog. All go through one dialog host: the Qt host shows real dialogs; tests
// install a scripted host that answers from queued replies and records every
// dialog.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Window;

// Message box result codes.
enum { kIdOk = 0, kIdCancel = 1, kIdYes = 5, kIdNo = 6 };

// A message box's style: one button set, combined with `|` with at most one
// icon. The values are the Windows ones, which the dialog host records.
enum class MessageStyle : int {
    Ok = 0,
    OkCancel = 1,
    YesNoCancel = 3,
    YesNo = 4,
    Stop = 16,
    Question = 32,
    Warning = 48,
    Information = 64,
};
constexpr MessageStyle operator|(MessageStyle a, MessageStyle b) {
    return static_cast<MessageStyle>(static_cast<int>(a) | static_cast<int>(b));
}
// The parts of a style value: its button set and its icon.
inline constexpr int kMessageButtonsMask = 0x0F;
inline constexpr int kMessageIconMask = 0xF0;

int MessageBoxShow(const std::string& text, MessageStyle style, const std::string& caption, Window* owner);
// nullopt when cancelled.
std::optional<std::string> InputBoxShow(const std::string& prompt, const std::string& title,
                                        const std::string& initial, Window* owner);
// type 0 open, 1 save; filter as "Description(*.ext)|*.ext"; nullopt when
// cancelled. A chosen name without an extension gets defaultExtension.
std::optional<std::string> FileDialogShow(int type, const std::string& filter, const std::string& title,
                                          const std::string& initialDirectory,
                                          const std::string& defaultExtension, Window* owner);
std::optional<std::string> ShellBrowseFolder(const std::string& title, Window* owner);
// The colour dialog, starting at initial (0x00BBGGRR); the chosen colour, or
// nullopt when cancelled.
std::optional<std::uint32_t> ColorDialogShow(std::uint32_t initial, Window* owner);
// The language of the texts Qt writes into its own dialogs (the buttons of
// message and input boxes, the file dialogs): Chinese installs Qt's Chinese
// translations, English removes them. False when they could not be loaded.
bool DialogsSetLanguage(bool chinese);

struct DialogRequest {
    std::string kind;  // "message", "input", "file", "folder", "color"
    std::string owner; // window definition name, empty for none
    std::string caption;
    std::string text;    // message text or input prompt
    std::string initial; // input box initial text, file dialog initial directory
    int style = 0;       // message box style (a MessageStyle value), file dialog type
    std::string filter, defaultExtension;
    std::uint32_t color = 0; // colour dialog: the initial colour, 0x00BBGGRR
};

class DialogHost {
public:
    virtual ~DialogHost() = default;
    virtual int message(const DialogRequest& r) = 0;
    virtual std::optional<std::string> input(const DialogRequest& r) = 0;
    virtual std::optional<std::string> file(const DialogRequest& r) = 0;
    virtual std::optional<std::string> folder(const DialogRequest& r) = 0;
    virtual std::optional<std::uint32_t> color(const DialogRequest& r) = 0;
};

void SetDialogHost(std::unique_ptr<DialogHost> host);
DialogHost& CurrentDialogHost();
std::unique_ptr<DialogHost> MakeQtDialogHost();

// Answers dialogs from replies queued by a test and records every dialog shown.
// A dialog without a queued reply is reported through the failure callback and
// answered with OK / cancel.
class ScriptedDialogHost : public DialogHost {
public:
    struct Reply {
        int button = kIdOk;                 // message boxes
        std::optional<std::string> text;    // input / file / folder: nullopt = cancel
        std::optional<std::uint32_t> color; // colour dialog: nullopt = cancel
    };
    void queueButton(int button) { replies_.push_back({button, std::nullopt, std::nullopt}); }
    void queueText(std::optional<std::string> text) {
        replies_.push_back({kIdOk, std::move(text), std::nullopt});
    }
    void queueColor(std::optional<std::uint32_t> color) { replies_.push_back({kIdOk, std::nullopt, color}); }
    // Every dialog without a queued reply is answered with OK (or cancel) silently.
    void setAnswerUnexpected(bool v) { answerUnexpected_ = v; }
    const std::vector<DialogRequest>& shown() const { return shown_; }
    void clearShown() { shown_.clear(); }
    std::size_t pending() const { return replies_.size(); }
    std::function<void(const std::string&)> onUnexpected;
    // Called with every dialog as it is shown, before it is answered (tests
    // look at the program's state while the dialog is up).
    std::function<void(const DialogRequest&)> onShown;

    int message(const DialogRequest& r) override;
    std::optional<std::string> input(const DialogRequest& r) override;
    std::optional<std::string> file(const DialogRequest& r) override;
    std::optional<std::string> folder(const DialogRequest& r) override;
    std::optional<std::uint32_t> color(const DialogRequest& r) override;

private:
    std::optional<Reply> next(const DialogRequest& r);
    std::deque<Reply> replies_;
    std::vector<DialogRequest> shown_;
    bool answerUnexpected_ = false;
};

} // namespace platform
