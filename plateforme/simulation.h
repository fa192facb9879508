// What a user does, as events: keys to the focused widget, clicks, mouse
// moves, Tab. For the tests of every window (headless, offscreen).
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

namespace simulation {

// The widget that gets the keys: Qt's focus widget, else the active window.
inline QWidget *cible_clavier()
{
    if (QWidget *w = QApplication::focusWidget())
        return w;
    return QApplication::activeWindow();
}

inline void touche(QWidget *w, int cle, Qt::KeyboardModifiers etat = Qt::NoModifier,
                   const QString &texte = QString())
{
    if (!w)
        return;
    QKeyEvent appui(QEvent::KeyPress, cle, etat, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, cle, etat, texte);
    QApplication::sendEvent(w, &relache);
}

inline void touche(int cle, Qt::KeyboardModifiers etat = Qt::NoModifier, const QString &texte = QString())
{
    touche(cible_clavier(), cle, etat, texte);
}

// The key of a character, as a keyboard sends it.
inline int cle_de(QChar c)
{
    if (c.unicode() == 13)
        return Qt::Key_Return;
    if (c.unicode() == 27)
        return Qt::Key_Escape;
    if (c.unicode() == 8)
        return Qt::Key_Backspace;
    if (c.isLetter() && c.unicode() < 128)
        return Qt::Key_A + (c.toUpper().unicode() - 'A');
    return c.toUpper().unicode();
}

// Types each character of the text into w (or the focused widget).
inline void taper(QWidget *w, const QString &texte)
{
    for (const QChar c : texte) {
        QString t(c);
        if (c.unicode() == 13)
            t = QStringLiteral("\r");
        touche(w ? w : cible_clavier(), cle_de(c),
               c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, t);
    }
}
inline void taper(const QString &texte) { taper(nullptr, texte); }

inline void entree(QWidget *w = nullptr) { touche(w ? w : cible_clavier(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
inline void echap(QWidget *w = nullptr) { touche(w ? w : cible_clavier(), Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))); }
inline void tab(QWidget *w = nullptr) { touche(w ? w : cible_clavier(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); }
inline void ctrl(QChar lettre, QWidget *w = nullptr)
{
    touche(w ? w : cible_clavier(), Qt::Key_A + (lettre.toUpper().unicode() - 'A'), Qt::ControlModifier,
           QString(QChar(lettre.toUpper().unicode() - 'A' + 1)));
}

inline void souris(QWidget *w, QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons boutons)
{
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), b, boutons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// What Qt does before a real press (events sent from code are not
// spontaneous, so Qt skips it): the first widget up the parents that takes
// the focus on a click gets it.
inline void focus_du_clic(QWidget *w)
{
    for (QWidget *f = w; f; f = f->parentWidget()) {
        if (f->isEnabled() && (f->focusPolicy() & Qt::ClickFocus)) {
            if (f->focusProxy())
                f = f->focusProxy();
            f->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (f->isWindow())
            return;
    }
}

// A click (press and release) at p, the centre by default.
inline void cliquer(QWidget *w, QPoint p = QPoint(-1, -1), Qt::MouseButton b = Qt::LeftButton)
{
    if (p.x() < 0)
        p = w->rect().center();
    focus_du_clic(w);
    souris(w, QEvent::MouseButtonPress, p, b, b);
    souris(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

inline void appuyer(QWidget *w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    focus_du_clic(w);
    souris(w, QEvent::MouseButtonPress, p, b, b);
}

inline void relacher(QWidget *w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    souris(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

// The mouse moves over w to p (no button).
inline void survoler(QWidget *w, QPoint p = QPoint(-1, -1))
{
    if (p.x() < 0)
        p = w->rect().center();
    const QPointF local(p);
    QEnterEvent entre(local, local, QPointF(w->mapToGlobal(p)));
    QApplication::sendEvent(w, &entre);
    souris(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
}

} // namespace simulation
