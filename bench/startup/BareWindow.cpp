// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a table
// window. It quits right after the window's first paint, as `tarnedit --quit-after-paint` does.

#include <QApplication>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>

#include "app/QuitAfterPaint.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    QStandardItemModel model(0, 8);
    auto* table = new QTableView;
    table->setModel(&model);
    window.setCentralWidget(table);
    window.resize(1000, 650);
    CQuitAfterPaint quitAfterPaint;
    window.installEventFilter(&quitAfterPaint);
    window.show();
    return application.exec();
}
