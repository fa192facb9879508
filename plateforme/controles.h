// The controls of the windows, each a Qt widget with only the behaviour the
// windows rely on added.
#pragma once

#include "controle.h"
#include "couleurs.h"
#include "polices.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>
#include <QTimer>
#include <functional>

enum class TCasse { normale, majuscules, minuscules };

// Edit field. Change runs at once on every change of the text, typed or
// written by the program (setText), and not at all when the text written
// equals the current one. Key order: KeyDown → KeyPress → insertion at the
// caret (over the selection) → Change. The length limit applies to typing
// only; the program may write longer texts.
class TEdit : public QLineEdit, public TControle {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent);
    QWidget *comme_widget() override { return this; }

    std::function<void()> OnChange;
    // A whole pasted text, before it goes in: the handler may change it, or
    // refuse it by returning false. Without it, each pasted character passes
    // through KeyPress as if typed.
    std::function<bool(QString &texte)> OnColler;

    // Typing raises it before Change runs; a program write of a different text
    // clears it before Change runs; code may set it.
    bool modifie() const { return modifie_; }
    void set_modifie(bool m) { modifie_ = m; }

    // Length limit on typing (0: none).
    void set_limite(int n) { limite_ = n; }
    int limite() const { return limite_; }
    void set_casse(TCasse c) { casse_ = c; }
    TCasse casse() const { return casse_; }
    void set_lecture_seule(bool oui) { lecture_seule_ = oui; }

    void set_couleur(TColor c) override;
    void set_couleur_police(TColor c) override;
    TColor couleur_police() const { return couleur_police_; }
    TColor couleur() const { return couleur_; }

    // What a typed character does (KeyPress then insertion), for the paste
    // route and for tests that type without a keyboard event.
    void frapper(QChar c);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    void texte_change(const QString &t);
    void inserer(QChar c);
    void appliquer_caractere(QChar car);
    void coller();
    void editer(const std::function<void()> &f);

    QString precedent_;
    bool modifie_ = false;
    int en_frappe_ = 0;
    int limite_ = 0;
    TCasse casse_ = TCasse::normale;
    bool lecture_seule_ = false;
    TColor couleur_ = clWindow;
    TColor couleur_police_ = clWindowText;
};

enum class TBiseau { aucun, creux, releve };
enum class TAlignement { gauche, centre, droite };

// Panel: a frame with a caption, a colour and a bevel. It can hold the focus
// (from code) and swallows the keys it gets.
class TPanel : public QFrame, public TControle, public TSouris {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent);
    QWidget *comme_widget() override { return this; }

    void set_legende(const QString &l);
    QString legende() const { return legende_; }
    void set_couleur(TColor c) override;
    TColor couleur() const { return couleur_; }
    void set_couleur_police(TColor c) override;
    void set_biseau_exterieur(TBiseau b);
    void set_biseau_interieur(TBiseau b);
    void set_bordure_simple(bool oui);
    void set_alignement(TAlignement a);
    // Takes the parent's colour instead of its own.
    void set_couleur_parent(bool oui);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    QString legende_;
    TColor couleur_ = clBtnFace;
    TColor couleur_police_ = clBlack;
    TBiseau exterieur_ = TBiseau::releve;
    TBiseau interieur_ = TBiseau::aucun;
    bool bordure_simple_ = false;
    bool couleur_parent_ = false;
    TAlignement alignement_ = TAlignement::centre;
};

// Label. "&x" shows as x (and "&&" as &), the caption keeps what was given.
// It sizes itself to its caption unless told otherwise (a label that would
// not show with its window, being hidden or in a hidden panel, when it
// shows); transparent until a colour is given.
class TLabel : public QLabel, public TControle, public TSouris {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent, const QString &legende = QString());
    QWidget *comme_widget() override { return this; }
    void set_legende(const QString &l);
    QString legende() const { return legende_; }
    void set_taille_auto(bool oui);
    void set_couleur(TColor c) override;
    void set_transparent(bool oui);
    void set_couleur_police(TColor c) override;
    void set_police(const TPolice &p) override;

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void ajuster();
    QString legende_;
    bool taille_auto_ = true;
    bool ajuste_ = false;
    bool a_mesurer_ = false;
};

// Push button (also the bitmap button): a click takes the focus first (the
// old control's Exit runs before the click); a click whose focus move was
// turned away by that Exit does nothing.
class TBouton : public QPushButton, public TControle {
    Q_OBJECT
public:
    explicit TBouton(QWidget *parent, const QString &legende = QString());
    QWidget *comme_widget() override { return this; }
    std::function<void()> OnClick;
    void set_legende(const QString &l) { setText(l); }
    QString legende() const { return text(); }
    void set_couleur_police(TColor c) override;
    void set_glyphe(const QPixmap &p);
    // What a user's click does: focus, then the handler (when enabled and shown).
    bool cliquer();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    bool appui_refuse_ = false;
};

// Speed button: never takes the focus, so no Exit runs.
class TBoutonRapide : public QPushButton, public TControle {
    Q_OBJECT
public:
    explicit TBoutonRapide(QWidget *parent, const QString &legende = QString());
    QWidget *comme_widget() override { return this; }
    std::function<void()> OnClick;
    void set_glyphe(const QPixmap &p);
    bool cliquer();
};

// Check box: OnClick runs at every change of its state, by the user or by
// the program (as the old platform does).
class TCaseACocher : public QCheckBox, public TControle {
    Q_OBJECT
public:
    explicit TCaseACocher(QWidget *parent, const QString &legende = QString());
    QWidget *comme_widget() override { return this; }
    std::function<void()> OnClick;
    void set_legende(const QString &l) { setText(l); }
    void set_couleur_police(TColor c) override;
    bool cliquer();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
};

// Radio button: OnClick runs when it becomes checked (user or program).
class TBoutonRadio : public QRadioButton, public TControle {
    Q_OBJECT
public:
    explicit TBoutonRadio(QWidget *parent, const QString &legende = QString());
    QWidget *comme_widget() override { return this; }
    std::function<void()> OnClick;
    void set_legende(const QString &l) { setText(l); }
    void set_couleur_police(TColor c) override;
    bool cliquer();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
};

// Radio group: a titled box with its items one under the other; OnClick runs
// when the index changes (user or program).
class TGroupeRadio : public QGroupBox, public TControle {
    Q_OBJECT
public:
    explicit TGroupeRadio(QWidget *parent, const QString &legende = QString());
    QWidget *comme_widget() override { return this; }
    std::function<void()> OnClick;
    void set_elements(const QStringList &elements);
    QStringList elements() const;
    int index() const { return index_; }
    void set_index(int i);
    void set_colonnes(int n);
    QRadioButton *bouton(int i) const;
    void set_couleur(TColor c) override;
    // What a user's click on item i does.
    bool cliquer(int i);

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void placer();
    QList<QRadioButton *> boutons_;
    int index_ = -1;
    int colonnes_ = 1;
    int en_maj_ = 0;
};

// Track bar.
class TReglette : public QSlider, public TControle {
    Q_OBJECT
public:
    explicit TReglette(QWidget *parent);
    QWidget *comme_widget() override { return this; }
    std::function<void()> OnChange;

protected:
    void focusInEvent(QFocusEvent *e) override;
};

// Timer on the GUI thread, 1 second by default, running once created.
class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject *parent, int intervalle_ms = 1000);
    std::function<void()> OnTimer;
    void set_actif(bool oui);
    bool actif() const { return minuterie_.isActive(); }
    void set_intervalle(int ms);
    int intervalle() const { return minuterie_.interval(); }
    // One tick now (tests).
    void declencher();

private:
    QTimer minuterie_;
};
