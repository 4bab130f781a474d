#pragma once
// What the channel editor asks of the windows above it. The editor never reaches the main window or the
// factory windows itself: it sends these requests, and the main window connects to them when it loads.
// Connections are direct, so a request is carried out before the signal returns.

#include <QObject>
#include <QString>

class EditorNotifier final : public QObject {
    Q_OBJECT
public:
    static EditorNotifier& instance();

signals:
    // Open this channel-data file as the File menu's Open would, without asking (the restore button opens the
    // factory-defaults file this way). A file that cannot be loaded leaves the image as it was and is
    // reported by the opener.
    void openFileRequested(const QString& path);
    // Ask for the access code and, when it opens the production adjust window, show that window (the
    // editor's access button, cmdPc(4)).
    void adjustAccessRequested();
    // Start a new data set as the New command does after a Yes, without asking (the custom range dialog's
    // OK): the default file becomes the current file and the default template is loaded.
    void newFileRequested();
};

inline EditorNotifier& editorNotifier() {
    return EditorNotifier::instance();
}
