// Menu items: a command or a submenu, with its caption (kept with its "&" and
// its blanks), objectName, checked and enabled states, hint, help context and
// click handler. A menu command never takes the focus.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

class TElementMenu : public QObject {
    Q_OBJECT
public:
    // A command (menu null) or a submenu.
    TElementMenu(QObject *parent, QAction *action, QMenu *menu);

    std::function<void()> OnClick;

    TElementMenu *ajouter_commande(const QString &nom, const QString &legende);
    TElementMenu *ajouter_menu(const QString &nom, const QString &legende);
    void ajouter_separateur();

    void set_legende(const QString &l);
    QString legende() const;
    void set_enabled(bool oui);
    bool enabled() const;
    void set_checked(bool oui);
    bool checked() const { return coche_; }
    void set_visible(bool oui);
    bool visible() const;
    void set_bulle(const QString &b);
    QString bulle() const;
    void set_contexte_aide(int c);
    int contexte_aide() const;

    QAction *action() const { return action_; }
    QMenu *menu() const { return menu_; }
    QList<TElementMenu *> elements() const { return elements_; }
    TElementMenu *parent_menu() const { return parent_menu_; }

    // What choosing the item does: its handler, when it and every menu above
    // it are enabled and shown. Returns whether it ran.
    bool cliquer();

    // The item of an action, when it is one of ours.
    static TElementMenu *de(const QAction *a);

private:
    void declenche();
    QAction *action_;
    QMenu *menu_;
    TElementMenu *parent_menu_ = nullptr;
    QList<TElementMenu *> elements_;
    bool coche_ = false;
};

// Wires a menu (bar or submenu) so that highlighted items give the application
// hint and F1 opens their help context.
void brancher_menu(QMenuBar *barre);
void brancher_menu(QMenu *menu);
