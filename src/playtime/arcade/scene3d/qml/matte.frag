// A matte colour, lit by the scene's sun, that fades into the sky between fogStart and fogEnd from the camera.
void MAIN()
{
    BASE_COLOR = vec4(tint.rgb, 1.0);
    ROUGHNESS = 1.0;
    METALNESS = 0.0;
    SPECULAR_AMOUNT = 0.0;
    EMISSIVE_COLOR = tint.rgb * glow;
}

void POST_PROCESS()
{
    float distance = length(VAR_WORLD_POSITION - CAMERA_POSITION);
    float fog = clamp((distance - fogStart) / max(fogEnd - fogStart, 0.001), 0.0, 1.0);
    COLOR_SUM = vec4(mix(COLOR_SUM.rgb, sky.rgb, fog), COLOR_SUM.a);
}
