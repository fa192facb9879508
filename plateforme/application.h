// The application's own state: its title, the current hint, the help file,
// and the event filter that gives every window the old platform's behaviour
// (hints, no Qt tooltips, F1, controls that hide while they hold the focus).
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

class TApplication : public QObject {
    Q_OBJECT
public:
    static TApplication &instance();

    QString Title() const;

    // The hint of the menu item highlighted, or of the widget under the mouse
    // (the first non-empty hint going up the parents).
    QString Hint() const { return hint_; }
    // Sets it and runs OnHint when it changed.
    void set_hint(const QString &h);
    // The hint handler; the windows install their own when they activate.
    std::function<void()> OnHint;
    // Kept for the windows that set them; the windows draw their own bubbles.
    bool ShowHint = true;
    int HintPause = 500;

    void set_fichier_aide(const QString &f);
    QString fichier_aide() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TApplication();
    void survol(QWidget *w);
    QString hint_;
};

inline TApplication &application() { return TApplication::instance(); }
