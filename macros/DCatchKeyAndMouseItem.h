// One row of the macro editor's event list: the delay before one key or mouse-button event, its
// kind and direction icons and its name, and a delete button shown while the pointer is over the
// row. It reports presses and deletes by signals and never touches the macro file.
#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

class DCatchKeyAndMouseItem : public QWidget {
    Q_OBJECT
public:
    enum class Look { Plain, Highlighted, Current };

    explicit DCatchKeyAndMouseItem(QString markNum, QWidget* parent = nullptr);

    // The row starts over for another event of another mark: plain look, no delete button. The
    // editor keeps rows it no longer shows and gives them out again, as building rows is slow.
    void reuse(QString markNum);
    void setData(int delay, QString type, int keyCode, QString codeName, QString operateExplain);
    void setDelay(int delay);
    // The partner's look (on) or the plain look (off).
    void setHighlight(bool on);
    // The clicked row's look (on) or the plain look (off).
    void setCurrentHighlight(bool on);

    QString getMarkNum() const { return m_strMarkNum; }
    QString getDelay() const { return m_strDelay; }
    QString getType() const { return m_strType; }
    QString getKeyCode() const { return m_strKeyCode; }
    QString getCodeName() const { return m_strCodeName; }
    QString getOperateExplain() const { return m_strOperateExplain; }
    Look look() const { return m_look; }

    // Form widgets, under the names the editor and the style sheets use.
    QFrame* frame = nullptr;
    QFrame* frame_2 = nullptr;
    QFrame* frame_3 = nullptr;
    QLabel* label_DelayTime = nullptr;
    QPushButton* pushButton_EventSelect = nullptr;
    QLabel* label = nullptr;
    QPushButton* pushButton_EventStatus = nullptr;
    QLabel* label_CatchEventExplain = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_MarkNum = nullptr;
    QPushButton* pushButton_Delete = nullptr;

signals:
    void sigKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                 QString operateExplain);
    void sigDeleteKeyAndMouseEvent();
    void sigMouseEnter(QString markNum, QString operateExplain);
    void sigMouseLeave(QString markNum, QString operateExplain);

private slots:
    void on_pushButton_Delete_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    // The delay's side line and alignment for the row's reading direction.
    void applyDirection();
    void applyLook(Look look);

    QString m_strMarkNum;
    QString m_strDelay;
    QString m_strType;
    QString m_strKeyCode;
    QString m_strCodeName;
    QString m_strOperateExplain;
    const QString m_strBorderColor = QStringLiteral("52,52,86");
    const QString m_strSelectBgColor = QStringLiteral("42,42,65");
    const QString m_strNormalBgColor = QStringLiteral("32,32,55");
    const QString m_strTextColor = QStringLiteral("175,175,175");
    const QString m_strCurrentTextColor = QStringLiteral("255,143,31");
    const QString m_strFontFamily = QStringLiteral("Microsoft YaHei");
    Look m_look = Look::Plain;
};
