/*
 * Turns a server's state into its badge's file name: kServerFull (2) loads HQ_text02.png.
 */
#include "login/ServerData.h"

#include "engine/ui/ImageView.h"

void setServerState(engine::ImageView* image, ServerState state) {
  if (state < kServerGood || state > kServerStopped) return;
  image->loadTexture("fanyi/denglu/HQ_text0" + std::to_string(state) + ".png");
}
