#pragma once
// The chat page, built into the program from server/chat_page.html (UTF-8): no file to find at
// run time and nothing fetched from elsewhere.
#include <QByteArray>

namespace server {

QByteArray chatPage();

}  // namespace server
