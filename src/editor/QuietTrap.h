#pragma once
// The trap of the editor's handlers that end quietly (the setting controls, the model box, the group
// buttons): a failing step ends the handler without a message and without the error reporter; what it
// stored before stays stored. Only the debug log keeps the reason.

#include <QDebug>
#include <QString>

#include <exception>

template <typename Body> void quietly(const char* handler, Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        qDebug().noquote() << handler << "ended early:" << e.what();
    } catch (...) {
        qDebug().noquote() << handler << "ended early";
    }
}
